// The page around the game: the loading screen with its progress bar until the first frame, a
// plain message when the browser cannot run it, the prompt to turn a sideways phone upright,
// the showroom's entry in the browser's history,
// the state tests and bug reports read (window.racerState), and the service worker that lets
// the game start offline.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  const statusText = document.getElementById("status-text");
  const progress = document.getElementById("progress");
  const progressFill = document.getElementById("progress-fill");
  const turn = document.getElementById("turn");

  function fail(text) {
    status.hidden = false;
    status.classList.add("failed");
    statusText.textContent = text;
  }

  // What the game tells the page (app/web/web_page.cpp), and how far the download has come.
  const page = (globalThis.racerPage = {
    firstFrameMs: null,        // page load to the first frame drawn
    sceneShownMs: {},          // page load to each scene's first frame drawn, by name
    loading: { loaded: 0, total: 0, shown: [] },  // bytes of the wasm and data; each share the bar showed
    data: null,                // racer.data until the game has taken it
    firstFrame() {
      page.firstFrameMs = performance.now();
      status.hidden = true;
      coverWhenSideways();
    },
    scene(name) {
      if (!(name in page.sceneShownMs)) page.sceneShownMs[name] = performance.now();
      keepShowroomInHistory(name);
    },
    // The game found no WebGL2 (or could not draw with it) and says why.
    fail(text) {
      fail(text + ". Try an up-to-date Chrome, Firefox or Safari, or turn on hardware acceleration.");
    },
  });

  function showProgress() {
    const { loaded, total } = page.loading;
    const share = total > 0 ? Math.min(1, loaded / total) : 0;
    progressFill.style.width = (100 * share).toFixed(1) + "%";
    progress.setAttribute("aria-valuenow", Math.round(100 * share));
    statusText.textContent = share < 1 ? "Loading… " + Math.floor(100 * share) + "%" : "Starting…";
    if (page.loading.shown.at(-1) !== share) page.loading.shown.push(share);
  }

  // The answer's body, its bytes counted into the bar as they arrive.
  function counted(response, name) {
    if (!response.ok) throw new Error(name + ": " + response.status);
    const reader = response.body.getReader();
    return new ReadableStream({
      async pull(controller) {
        const part = await reader.read();
        if (part.done) return controller.close();
        page.loading.loaded += part.value.length;
        showProgress();
        controller.enqueue(part.value);
      },
    });
  }

  // The game's code, compiled as it streams in where the browser can.
  async function compileGame() {
    const stream = counted(await fetch("racer.wasm"), "racer.wasm");
    const wasm = new Response(stream, { headers: { "content-type": "application/wasm" } });
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(wasm);
    return WebAssembly.compile(await wasm.arrayBuffer());
  }

  // The sizes of the wasm and the data as built (sizes.json): the server sends them compressed,
  // so the answers' own lengths are not the bytes that arrive.
  async function expectedBytes() {
    try {
      const sizes = await (await fetch("sizes.json")).json();
      return (sizes["racer.wasm"] || 0) + (sizes["racer.data"] || 0);
    } catch (error) {
      return 0;  // the bar then stays empty, and the text still says the game is loading
    }
  }

  // The wasm and the data download side by side, counted into the bar (whose whole may come
  // in a moment after them); the game's script starts once the small data file is in, and
  // takes the code as soon as it is compiled.
  async function load() {
    const total = expectedBytes().then((bytes) => {
      page.loading.total = bytes;
      showProgress();
    });
    const game = compileGame();
    game.catch(() => {});  // a failure is reported where the script waits for it
    Module.instantiateWasm = (imports, receive) => {
      game.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(() => fail("The game could not be loaded. Check the connection and reload the page."));
      return {};
    };
    const data = await new Response(counted(await fetch("racer.data"), "racer.data")).arrayBuffer();
    page.data = data;  // the game takes it at start (app/web/web_page.cpp)
    await total;
    const script = document.createElement("script");
    script.src = "racer.js";
    script.onerror = () => fail("The game could not be loaded. Check the connection and reload the page.");
    document.body.appendChild(script);
  }

  // The running game, read through the functions app/web/web_state.cpp exports; until the
  // first frame is up every reading is null.
  const game = (read) => (page.firstFrameMs === null ? null : read());
  globalThis.racerState = {
    get ready() { return page.firstFrameMs !== null; },
    get scene() { return game(() => Module.UTF8ToString(Module._racer_scene_name())); },
    get frame() { return game(() => Module._racer_frame_count()); },
    get playerX() { return game(() => Module._racer_player_x()); },
    get racing() { return game(() => Module._racer_player_racing() !== 0); },
    get paused() { return game(() => Module._racer_paused() !== 0); },
    get money() { return game(() => Module._racer_money()); },
    get level() { return game(() => Module._racer_level()); },
    get guideWon() { return game(() => Module._racer_guide_won() !== 0); },
    // The game's own notices on screen, such as saves that cannot be written.
    get notices() { return game(() => Module.UTF8ToString(Module._racer_notices()).split("\n").filter(Boolean)); },
    get turnPromptShown() { return !turn.hidden; },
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

  // A phone held sideways shows the game as a narrow strip: the prompt covers it, and the
  // game is told it lost the player's attention, so a race pauses behind the prompt and goes
  // on only when the player taps Resume once the phone is upright again.
  const touchScreen = globalThis.matchMedia("(pointer: coarse)");
  function coverWhenSideways() {
    const sideways = touchScreen.matches && innerWidth > innerHeight;
    if (sideways === !turn.hidden) return;
    turn.hidden = !sideways;
    if (page.firstFrameMs !== null) Module._racer_page_covered(sideways ? 1 : 0);
  }
  addEventListener("resize", coverWhenSideways);
  coverWhenSideways();

  // The showroom gets an entry of its own in the browser's history, so the browser's back (a
  // phone's back gesture) returns from it to the garage instead of leaving the game; when the
  // showroom's own back button has left it, its entry goes again.
  function keepShowroomInHistory(scene) {
    const inShowroomEntry = history.state?.racer === "showroom";
    if (scene === "Showroom" && !inShowroomEntry) history.pushState({ racer: "showroom" }, "");
    else if (scene !== "Showroom" && inShowroomEntry) history.back();
  }
  addEventListener("popstate", () => {
    if (history.state?.racer !== "showroom" && page.firstFrameMs !== null) Module._racer_leave_showroom();
  });

  // After the first tap, where the browser allows it, the game fills the screen and keeps it
  // upright; a browser that refuses either leaves the page as it is.
  function fillTheScreen() {
    const root = document.documentElement;
    if (!touchScreen.matches || !root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation?.lock?.("portrait"))
      .catch(() => {});
  }
  addEventListener("touchend", fillTheScreen, { once: true });

  // The long-press menu, the double-tap zoom and the pinch would all take the game's fingers.
  for (const type of ["contextmenu", "selectstart", "dblclick", "gesturestart"])
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });

  // The canvas gets its drawing buffer's size before the game makes its WebGL context, the
  // size the game would give it (engine/platform/web_canvas.cpp): the context is then made at
  // that size, instead of at the default size and resized at once, which costs as much again.
  const box = canvas.getBoundingClientRect();
  canvas.width = Math.round(Math.max(box.width, 1) * Math.max(devicePixelRatio, 1));
  canvas.height = Math.round(Math.max(box.height, 1) * Math.max(devicePixelRatio, 1));

  globalThis.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail("The game stopped: " + what + ". Reload the page to play again."),
  };
  load().catch(() => fail("The game could not be loaded. Check the connection and reload the page."));

  // Service workers only run on secure pages (https, or this machine itself).
  if ("serviceWorker" in navigator && globalThis.isSecureContext)
    window.addEventListener("load", () => navigator.serviceWorker.register("service-worker.js").catch(() => {}));
})();
