// Plays the browser build in headless Chromium as a phone user meets it: a 390 x 844 touch
// screen at three device pixels a point. Loads with a progress bar, boots to the garage, taps
// Play, steers with a drag, looks at the race, pauses it by hiding the page and by turning the
// phone sideways, wins it, leaves the showroom by its button and by the browser's back, and
// checks that money and level survive a reload, that bad
// saved values read as defaults, that a browser without WebGL2 is told so, and that the game
// starts offline once opened. No page may log an error on the console.
//
//   node browser_test.mjs [BUILD_FOLDER]   (default: build/web; Chromium from $CHROMIUM or PATH)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

import { decodePng } from "./png.mjs";
import { serve } from "../../scripts/web_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const buildFolder = path.resolve(process.argv[2] || path.join(here, "../../build/web"));
const siteFolder = path.join(buildFolder, "site");
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kRaceScenes = ["GuideLevel", "Level1", "Level2", "Level3"];

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    const candidate = path.join(folder, "chromium");
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error("no chromium on PATH (scripts/install-deps --web installs it), or set CHROMIUM");
}

// Console errors and uncaught exceptions of every page the test opens.
const problems = [];
function watch(page) {
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  return page;
}

async function waitForScene(page, names, timeout = 30000) {
  await page.waitForFunction((wanted) => wanted.includes(globalThis.racerState?.scene), names, { timeout });
  return page.evaluate(() => racerState.scene);
}

// A point on the canvas, as fractions from its top left, in the page's CSS pixels.
async function canvasPoint(page, fraction) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + fraction.x * box.width, y: box.y + fraction.y * box.height };
}

// Taps the shown button with `word` in its name, once there is one. The tap is quick: in a
// page that draws slowly its press and release fall between the same two frames.
async function tapButton(page, word, timeout = 30000) {
  const handle = await page.waitForFunction((button) => racerState.buttonAt(button), word, { timeout });
  const point = await canvasPoint(page, await handle.jsonValue());
  await page.touchscreen.tap(point.x, point.y);
}

// One finger down, moved sideways in steps a frame or two apart, and lifted.
async function drag(page, cdp, from, to, steps = 12) {
  const touch = (type, point) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
  await touch("touchStart", from);
  for (let step = 1; step <= steps; ++step) {
    await page.waitForTimeout(30);
    await touch("touchMove", { x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps });
  }
  await page.waitForTimeout(200);
  await touch("touchEnd");
}

// Tells the page it was hidden (another tab, the phone locked) or shown again.
function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// Taps Resume on the race's pause panel and waits for the race to go on.
async function resume(page) {
  await tapButton(page, "resume");
  await page.waitForFunction(() => racerState.paused === false, null, { timeout: 10000 });
}

function gzipSize(file) {
  return gzipSync(fs.readFileSync(path.join(siteFolder, file)), { level: 9 }).length;
}

describe("the browser build on a phone", () => {
  let server, browser, context, page, cdp;
  const figures = {};

  before(async () => {
    assert.ok(fs.existsSync(path.join(siteFolder, "racer.wasm")), `no browser build in ${siteFolder}: run scripts/build-web`);
    server = await serve(siteFolder);
    browser = await chromium.launch({
      executablePath: findChromium(),
      // Software WebGL2, and none of the browser's own network traffic on a closed machine.
      args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run"],
    });
    context = await browser.newContext(kPhone);
    page = watch(await context.newPage());
    cdp = await context.newCDPSession(page);
  });

  after(async () => {
    await browser?.close();
    server?.close();
    figures.wasmGzipBytes = gzipSize("racer.wasm");
    figures.jsGzipBytes = gzipSize("racer.js");
    figures.dataGzipBytes = gzipSize("racer.data");
    fs.writeFileSync(path.join(buildFolder, "browser-report.json"), JSON.stringify(figures, null, 2) + "\n");
    console.log("browser figures:", JSON.stringify(figures));
  });

  test("boots to the garage, filling the screen in device pixels", async () => {
    // A fixed seed: the rivals take the same lanes every run.
    await page.goto(server.url + "?seed=7");
    assert.equal(await waitForScene(page, ["Garage"]), "Garage");
    assert.equal(await page.locator("#status").isHidden(), true, "the loading indicator is gone");
    const canvas = await page.evaluate(() => {
      const element = document.getElementById("canvas");
      return { width: element.width, height: element.height, css: element.getBoundingClientRect().toJSON() };
    });
    assert.deepEqual([canvas.css.width, canvas.css.height], [390, 844]);
    assert.deepEqual([canvas.width, canvas.height], [1170, 2532]);
    const timings = await page.evaluate(() => racerState.timings);
    figures.firstFrameMs = Math.round(timings.firstFrameMs);
    figures.firstGarageFrameMs = Math.round(timings.sceneShownMs.Garage);
    const fresh = await page.evaluate(() => ({ money: racerState.money, level: racerState.level }));
    assert.deepEqual(fresh, { money: 0, level: 1 });
  });

  test("the loading screen names the game and its bar counts the bytes of the wasm and the data", async () => {
    // Over loopback the whole download can arrive between two frames, so this load runs at a
    // phone network's pace in a browser of its own, nothing cached: the bar must be seen on
    // its way to full.
    const slow = await browser.newContext(kPhone);
    const loader = watch(await slow.newPage());
    const network = await slow.newCDPSession(loader);
    await network.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 20, downloadThroughput: 1000000, uploadThroughput: 1000000 });
    await loader.goto(server.url + "?seed=7");
    assert.equal(await loader.locator("#status h1").textContent(), "Racer");
    assert.equal(await waitForScene(loader, ["Garage"]), "Garage");
    const loading = await loader.evaluate(() => racerState.timings.loading);
    await slow.close();
    const bytes = ["racer.wasm", "racer.data"].reduce((sum, file) => sum + fs.statSync(path.join(siteFolder, file)).size, 0);
    assert.equal(loading.total, bytes, "the bar's whole is what the build made");
    assert.equal(loading.loaded, bytes, "every byte arrived and was counted");
    const between = loading.shown.filter((share) => share > 0 && share < 1);
    assert.ok(between.length >= 2, `the bar moved on its way to full (${loading.shown.length} steps)`);
    assert.ok(loading.shown.every((share, i) => i === 0 || share > loading.shown[i - 1]), "the bar only grows");
    assert.equal(loading.shown.at(-1), 1);
    figures.loadingSteps = loading.shown.length;
  });

  test("a touch on the race button starts a race, and the sound plays on the audio thread", async () => {
    await tapButton(page, "play");
    assert.ok(kRaceScenes.includes(await waitForScene(page, kRaceScenes)));
    await page.waitForFunction(() => racerAudio.kind !== null && racerAudio.queuedFrames(44100) > 0, null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => racerAudio.kind), "worklet");
  });

  test("a sideways drag steers the car", async () => {
    await page.waitForFunction(() => racerState.racing, null, { timeout: 60000 });
    const start = await page.evaluate(() => racerState.playerX);
    assert.ok(Number.isFinite(start), "the player's car is on the road");
    // Steering follows each frame's finger movement briskly: short drags keep the car in its
    // lane, clear of the rivals beside it at the start.
    await drag(page, cdp, await canvasPoint(page, { x: 0.45, y: 0.7 }), await canvasPoint(page, { x: 0.48, y: 0.7 }), 3);
    const right = await page.evaluate(() => racerState.playerX);
    await drag(page, cdp, await canvasPoint(page, { x: 0.48, y: 0.7 }), await canvasPoint(page, { x: 0.42, y: 0.7 }), 6);
    const left = await page.evaluate(() => racerState.playerX);
    figures.steering = { start, right, left };
    assert.ok(right > start + 0.3, `dragging right moves the car right (${start} -> ${right})`);
    assert.ok(left < right - 0.3, `dragging left moves it back (${right} -> ${left})`);
  });

  test("the screen shows the race", async () => {
    const shot = decodePng(await page.screenshot());
    // Colours are counted over the whole view below the top bar (sky, scenery, cars, road):
    // the lower half alone is mostly the road behind the car, and its count swung either side
    // of the bar with the cars' places. The road is looked for in the lower part.
    const colours = new Set();
    let road = 0, sampled = 0;
    for (let y = Math.floor(shot.height * 0.1); y < shot.height * 0.95; y += 4)
      for (let x = Math.floor(shot.width * 0.05); x < shot.width * 0.95; x += 4) {
        const at = (y * shot.width + x) * 4;
        const [r, g, b] = shot.rgba.subarray(at, at + 3);
        colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
        if (y < shot.height * 0.4) continue;
        if (Math.abs(r - g) < 20 && Math.abs(g - b) < 25 && r > 50 && r < 210) ++road;
        ++sampled;
      }
    assert.ok(colours.size > 150, `a scene, not a flat screen (${colours.size} colours)`);
    assert.ok(road / sampled > 0.2, `grey road fills part of the view (${(100 * road / sampled).toFixed(0)}%)`);
  });

  test("hiding the page mid-race pauses the race until Resume is tapped", async () => {
    assert.equal(await page.evaluate(() => racerState.paused), false);
    await setHidden(page, true);
    await page.waitForTimeout(200);
    await setHidden(page, false);
    await page.waitForFunction(() => racerState.paused, null, { timeout: 10000 });
    const pausedAt = await page.evaluate(() => racerState.playerX);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => racerState.playerX), pausedAt, "the race stands still behind the pause panel");
    await resume(page);
  });

  test("a phone turned sideways is asked to turn upright, with the race paused behind the prompt", async () => {
    assert.equal(await page.evaluate(() => racerState.turnPromptShown), false);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => racerState.turnPromptShown && racerState.paused, null, { timeout: 10000 });
    assert.equal(await page.locator("#turn").isVisible(), true);
    assert.match(await page.locator("#turn").textContent(), /upright/);
    await page.setViewportSize(kPhone.viewport);
    await page.waitForFunction(() => !racerState.turnPromptShown, null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => racerState.paused), true, "upright again, the race waits for the player");
    await resume(page);
    assert.equal(await page.evaluate(() => racerState.racing), true);
  });

  test("the race ends in a panel whose exit button opens the garage again", async () => {
    // The game's own frames, run without drawing, time a race frame's logic (once the browser
    // has compiled the hot code fully) and bring the finish nearer than real time would.
    await page.evaluate(() => racerState.measureLogic(300));
    figures.raceLogicMsPerFrame = await page.evaluate(() => racerState.measureLogic(600));
    assert.ok(figures.raceLogicMsPerFrame > 0);
    await page.waitForFunction(() => racerState.measureLogic(60) >= 0 && racerState.buttonAt("exit"), null,
                               { timeout: 120000, polling: 50 });
    await tapButton(page, "exit");
    assert.equal(await waitForScene(page, ["Garage"]), "Garage");
  });

  test("the built-in driver finishes a race and is paid", async () => {
    await page.goto(server.url + "?seed=7&autoplay");
    await waitForScene(page, ["Garage"]);
    await page.waitForFunction(() => racerState.measureLogic(60) >= 0 && racerState.money > 0, null,
                               { timeout: 120000, polling: 50 });
    figures.afterRace = await page.evaluate(() => ({ money: racerState.money, level: racerState.level, guideWon: racerState.guideWon }));
    await page.goto(server.url + "?seed=7");
    assert.equal(await waitForScene(page, ["Garage"]), "Garage");
  });

  test("money and level survive a reload", async () => {
    const before = await page.evaluate(() => ({ money: racerState.money, level: racerState.level, guideWon: racerState.guideWon }));
    await page.reload();
    await waitForScene(page, ["Garage"]);
    const after = await page.evaluate(() => ({ money: racerState.money, level: racerState.level, guideWon: racerState.guideWon }));
    assert.deepEqual(after, before);
    figures.reloadGarageFrameMs = Math.round(await page.evaluate(() => racerState.timings.sceneShownMs.Garage));
  });

  test("saves of another kind or malformed read as defaults and are left as they were", async () => {
    const bad = { Money: "banana", GameLevel: "string:2", GuideLevel: "int:1x" };
    await page.evaluate((values) => Object.entries(values).forEach(([key, text]) => localStorage.setItem(key, text)), bad);
    await page.reload();
    await waitForScene(page, ["Garage"]);
    const read = await page.evaluate(() => ({ money: racerState.money, level: racerState.level, guideWon: racerState.guideWon }));
    assert.deepEqual(read, { money: 0, level: 1, guideWon: false });
    const kept = await page.evaluate((keys) => keys.map((key) => localStorage.getItem(key)), Object.keys(bad));
    assert.deepEqual(kept, Object.values(bad));
  });

  test("a page whose storage refuses every save tells the player once, on screen, and plays on", async () => {
    const refusing = await context.newPage();
    // Its one console error is the save trouble itself, counted here.
    const errors = [];
    refusing.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    refusing.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    await refusing.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("the storage is full", "QuotaExceededError");
      };
    });
    await refusing.goto(server.url + "?seed=7");
    await waitForScene(refusing, ["Garage"]);
    const switchedBefore = await refusing.evaluate(() => localStorage.getItem("DoudongState"));
    await tapButton(refusing, "settings");
    await tapButton(refusing, "vibration");
    const words = "Progress can't be saved right now";
    await refusing.waitForFunction((wanted) => racerState.notices.includes(wanted), words, { timeout: 10000 });
    // A second refused save, and the retries of a second and more, say nothing new.
    await tapButton(refusing, "vibration");
    assert.deepEqual(await refusing.evaluate(() => racerState.notices), [words]);
    const frame = await refusing.evaluate(() => racerState.frame);
    await refusing.waitForFunction((from) => racerState.frame > from + 90, frame, { timeout: 20000 });
    assert.equal(errors.filter((line) => line.includes("could not save")).length, 1, errors.join("\n"));
    assert.deepEqual(errors.filter((line) => !line.includes("could not save")), []);
    assert.equal(await refusing.evaluate(() => localStorage.getItem("DoudongState")), switchedBefore);
    await refusing.close();
  });

  test("a hidden page pauses the game until it is shown again", async () => {
    await setHidden(page, true);
    const hiddenAt = await page.evaluate(() => racerState.frame);
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => racerState.frame), hiddenAt, "no frames run while hidden");
    await setHidden(page, false);
    await page.waitForFunction((frame) => racerState.frame > frame + 2, hiddenAt, { timeout: 10000 });
  });

  test("once opened, the game starts with no connection", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // the page is now under the service worker's control
    await waitForScene(page, ["Garage"]);
    await context.setOffline(true);
    try {
      await page.reload();
      assert.equal(await waitForScene(page, ["Garage"]), "Garage");
    } finally {
      await context.setOffline(false);
    }
  });

  test("the address names the scene to start in", async () => {
    for (const [wanted, opened] of [["Level1", "Level1"], ["3", "Level1"], ["LuPing", "LuPing"], ["NoSuchScene", "Garage"]]) {
      await page.goto(server.url + "?seed=7&scene=" + wanted);
      assert.equal(await waitForScene(page, [opened]), opened, `?scene=${wanted}`);
    }
  });

  test("the showroom's back button and the browser's back both return to the garage", async () => {
    await page.goto(server.url + "?seed=7&scene=Showroom");
    assert.equal(await waitForScene(page, ["Showroom"]), "Showroom");
    await page.waitForFunction(() => history.state?.racer === "showroom");
    await tapButton(page, "back");
    assert.equal(await waitForScene(page, ["Garage"]), "Garage");
    await page.waitForFunction(() => history.state === null, null, { timeout: 10000 });

    await page.goto(server.url + "?seed=7&scene=Showroom");
    assert.equal(await waitForScene(page, ["Showroom"]), "Showroom");
    await page.waitForFunction(() => history.state?.racer === "showroom");
    await page.goBack();
    assert.equal(await waitForScene(page, ["Garage"]), "Garage");
    assert.match(page.url(), /scene=Showroom/, "still on the game's page");
    assert.equal(await page.evaluate(() => racerState.frame > 0), true);
  });

  test("a browser without WebGL2 is told so", async () => {
    const plain = watch(await context.newPage());
    await plain.addInitScript(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : original.call(this, kind, ...rest);
      };
    });
    await plain.goto(server.url);
    await plain.waitForFunction(() => document.getElementById("status").classList.contains("failed"));
    assert.match(await plain.locator("#status-text").textContent(), /WebGL2/);
    assert.equal(await plain.locator("#status").isVisible(), true);
    await plain.close();
  });

  test("the server sends only the game's files, compressed, and revalidates them cheaply", async () => {
    const first = await fetch(server.url, { headers: { "accept-encoding": "gzip" } });
    assert.equal(first.status, 200);
    assert.equal(first.headers.get("content-encoding"), "gzip");
    assert.equal(first.headers.get("cache-control"), "no-cache");
    const again = await fetch(server.url, { headers: { "if-none-match": first.headers.get("etag"), "accept-encoding": "gzip" } });
    assert.equal(again.status, 304);
    const wasm = await fetch(server.url + "racer.wasm", { method: "HEAD", headers: { "accept-encoding": "gzip" } });
    assert.equal(wasm.headers.get("content-encoding"), "gzip");
    assert.ok(Number(wasm.headers.get("content-length")) < fs.statSync(path.join(siteFolder, "racer.wasm")).size);
    for (const name of ["../CMakeCache.txt", "%2e%2e/build.ninja", "compile_commands.json", "data/", "racer.wasm.gz", ".x", "nope.html"])
      assert.equal((await fetch(server.url + name)).status, 404, name);
  });

  test("no page logged an error", () => {
    assert.deepEqual(problems, []);
  });
});
