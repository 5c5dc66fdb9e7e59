// Lets the game start with no connection: every file of the build is cached when the page is
// first opened, and refreshed whenever it is fetched again. The network comes first, so a
// new build is picked up as soon as it is served; the cache answers only when it fails.
"use strict";

const kCache = "racer";
const kFiles = [
  "./", "index.html", "page.js", "audio.js", "audio-worklet.js", "racer.js", "racer.wasm", "racer.data", "sizes.json",
  "manifest.webmanifest", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((cached) => cached || Response.error())));
});
