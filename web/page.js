// The page around the game: the loading indicator until the first frame, a plain message
// when the browser cannot run it, the state tests and bug reports read (window.racerState),
// and the service worker that lets the game start offline.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  const statusText = document.getElementById("status-text");

  function fail(text) {
    status.hidden = false;
    status.classList.add("failed");
    statusText.textContent = text;
  }

  // What the game tells the page (app/web/web_page.cpp).
  const page = (globalThis.racerPage = {
    firstFrameMs: null,        // page load to the first frame drawn
    sceneShownMs: {},          // page load to each scene's first frame drawn, by name
    firstFrame() {
      page.firstFrameMs = performance.now();
      status.hidden = true;
    },
    scene(name) {
      if (!(name in page.sceneShownMs)) page.sceneShownMs[name] = performance.now();
    },
    // The game found no WebGL2 (or could not draw with it) and says why.
    fail(text) {
      fail(text + ". Try an up-to-date Chrome, Firefox or Safari, or turn on hardware acceleration.");
    },
  });

  // The running game, read through the functions app/web/web_state.cpp exports; until the
  // first frame is up every reading is null.
  const game = (read) => (page.firstFrameMs === null ? null : read());
  globalThis.racerState = {
    get ready() { return page.firstFrameMs !== null; },
    get scene() { return game(() => Module.UTF8ToString(Module._racer_scene_name())); },
    get frame() { return game(() => Module._racer_frame_count()); },
    get playerX() { return game(() => Module._racer_player_x()); },
    get racing() { return game(() => Module._racer_player_racing() !== 0); },
    get money() { return game(() => Module._racer_money()); },
    get level() { return game(() => Module._racer_level()); },
    get guideWon() { return game(() => Module._racer_guide_won() !== 0); },
    // Where to touch a shown button with `word` in its name ("play", "exit"), as fractions of
    // the canvas from its top left; null if none.
    buttonAt(word) {
      return game(() => {
        const x = Module.ccall("racer_button_x", "number", ["string"], [word]);
        const y = Module.ccall("racer_button_y", "number", ["string"], [word]);
        return x < 0 ? null : { x, y };
      });
    },
    // Runs that many frames of game logic at once, without drawing; milliseconds each took.
    measureLogic(frames) { return game(() => Module._racer_measure_logic(frames)); },
    timings: page,
  };

  // The long-press menu, the double-tap zoom and the pinch would all take the game's fingers.
  for (const type of ["contextmenu", "selectstart", "dblclick", "gesturestart"])
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });

  globalThis.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail("The game stopped: " + what + ". Reload the page to play again."),
  };
  const script = document.createElement("script");
  script.src = "racer.js";
  script.onerror = () => fail("The game could not be loaded. Check the connection and reload the page.");
  document.body.appendChild(script);

  // Service workers only run on secure pages (https, or this machine itself).
  if ("serviceWorker" in navigator && globalThis.isSecureContext)
    window.addEventListener("load", () => navigator.serviceWorker.register("service-worker.js").catch(() => {}));
})();
