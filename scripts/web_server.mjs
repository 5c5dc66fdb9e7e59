// Serves the browser build's site folder (build/web/site) the way players should get it: only
// the game's own files, never a folder listing or a build file, each sent gzip-compressed when
// the build left a compressed copy beside it, with an entity tag so that a reload (and the
// service worker's network-first fetch) costs a 304 instead of the whole game again.
//
//   node scripts/web_server.mjs SITE_FOLDER HOST PORT     (scripts/serve-web starts it)
// The browser test imports serve() and gets the same behaviour on a free loopback port.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// The file a request names inside `root`, or null: a plain name of a known type, no folders.
function siteFile(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (name === "/") name = "/index.html";
  name = name.slice(1);
  if (!/^[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name) || !(path.extname(name) in kTypes)) return null;
  const file = path.join(root, name);
  const stat = fs.statSync(file, { throwIfNoEntry: false });
  return stat?.isFile() ? file : null;
}

// The copy to send: the precompressed one when the browser takes gzip and it is up to date.
function variant(file, acceptEncoding) {
  const plain = fs.statSync(file);
  if (/\bgzip\b/.test(acceptEncoding || "")) {
    const packed = fs.statSync(file + ".gz", { throwIfNoEntry: false });
    if (packed?.isFile() && packed.mtimeMs >= plain.mtimeMs) return { path: file + ".gz", stat: packed, encoding: "gzip" };
  }
  return { path: file, stat: plain, encoding: null };
}

function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { allow: "GET, HEAD" }).end();
    return;
  }
  const file = siteFile(root, request.url);
  if (!file) {
    response.writeHead(404, { "content-type": "text/plain; charset=utf-8" }).end("not found\n");
    return;
  }
  const sent = variant(file, request.headers["accept-encoding"]);
  const tag = `"${sent.stat.size.toString(36)}-${Math.floor(sent.stat.mtimeMs).toString(36)}${sent.encoding ? "-gz" : ""}"`;
  const headers = {
    "content-type": kTypes[path.extname(file)],
    // Revalidate every time: the names carry no version, and a new build must show at once.
    "cache-control": "no-cache",
    etag: tag,
    vary: "Accept-Encoding",
    "x-content-type-options": "nosniff",
  };
  if (sent.encoding) headers["content-encoding"] = sent.encoding;
  if (request.headers["if-none-match"] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["content-length"] = sent.stat.size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") {
    response.end();
    return;
  }
  fs.createReadStream(sent.path).on("error", () => response.destroy()).pipe(response);
}

// Starts serving `root`; resolves to { url, close() } once it listens.
export function serve(root, host = "127.0.0.1", port = 0) {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => answer(folder, request, response));
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const shown = host === "0.0.0.0" ? "127.0.0.1" : host;
      resolve({ url: `http://${shown}:${server.address().port}/`, close: () => server.close() });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [root, host, port] = process.argv.slice(2);
  serve(root, host, Number(port)).catch((error) => {
    console.error(`serve-web: ${error.message}`);
    process.exit(2);
  });
}
