// What the browser tests share: the page served from 127.0.0.1 at a free port, Debian's chromium
// headless through puppeteer-core, and waits for what a test needs to see (never a fixed time).
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const SKIPPED = 77;
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm" };

function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exit(1);
}

function skip(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(SKIPPED);
}

// The site's files as a plain static server gives them, on 127.0.0.1 at a free port.
function serve(site) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    let file = path.join(site, path.normalize(name));
    if (name.endsWith("/")) file = path.join(file, "index.html");
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                              "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* not this one */ }
  }
  return null;
}

function puppeteer() {
  try {
    return require("puppeteer-core");
  } catch {
    return null;
  }
}

// The browser, headless, with software WebGL; extra flags (a browser without WebGL) after.
async function launch(extra = []) {
  const driver = puppeteer();
  if (!driver) skip("puppeteer-core is not installed (npm ci in the checkout)");
  const executablePath = chromiumPath();
  if (!executablePath) skip("no chromium on PATH");
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", ...extra];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return driver.launch({ executablePath, headless: true, args,
                         defaultViewport: { width: 1280, height: 1000, deviceScaleFactor: 1 } });
}

// waitFor(page, what, fn, ...args): until fn (run in the page) gives something true.
async function waitFor(page, what, fn, ...args) {
  try {
    return await page.waitForFunction(fn, { timeout: 60000, polling: 50 }, ...args);
  } catch (error) {
    fail(`waited in vain for ${what}: ${error.message}`);
  }
}

// The page opened, the game's first frame drawn and the menu shown to the accessibility tree.
async function openGame(browser, url) {
  const page = await browser.newPage();
  page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
  page.on("error", (error) => console.error(`the page crashed: ${error.message}`));
  await page.goto(url);
  await waitFor(page, "the menu and the terminal", () =>
    document.querySelectorAll("#canvas button").length === 3 && document.querySelector("#terminal textarea"));
  return page;
}

// The game's output so far, as the terminal was sent it.
function output(page) {
  return page.evaluate(() => window.quorvel.output());
}

async function waitForOutput(page, what, fn) {
  await waitFor(page, what, `(${fn})(window.quorvel.output())`);
}

// Types into the terminal as a player does: the keys go to its focused text area.
async function type(page, text) {
  await page.focus("#terminal textarea");
  await page.keyboard.type(text);
}

// A click held across a moment, or a quick one, at a point of the layout (1200 x 600).
async function clickLayout(page, x, y, quick = false) {
  const box = await canvasLayoutBox(page);
  const at = { x: box.x + x * box.scale, y: box.y + y * box.scale };
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  if (!quick) await new Promise((r) => setTimeout(r, 100));
  await page.mouse.up();
}

// Where the layout is on the page: the canvas's box, the layout centred at its largest scale.
async function canvasLayoutBox(page) {
  return page.evaluate(() => {
    const rect = document.getElementById("canvas").getBoundingClientRect();
    const scale = Math.min(rect.width / 1200, rect.height / 600);
    return { x: rect.x + (rect.width - 1200 * scale) / 2, y: rect.y + (rect.height - 600 * scale) / 2, scale };
  });
}

const PLAY = [600, 300]; // the Play button's centre in the layout

async function startFight(page) {
  await clickLayout(page, ...PLAY);
  await waitForOutput(page, "the first turn", (text) => text.includes("3. Escape\n\n"));
}

async function main(test) {
  try {
    await test();
  } catch (error) {
    fail(error.stack || String(error));
  }
  process.exit(0);
}

module.exports = { SKIPPED, canvasLayoutBox, clickLayout, fail, launch, main, openGame, output, serve,
                   skip, startFight, type, waitFor, waitForOutput, PLAY };

// The colour of one pixel of the page as shown (a screenshot), "r,g,b", through ImageMagick.
async function pixelAt(page, x, y) {
  const file = path.join(require("node:os").tmpdir(), `quorvel-shot-${process.pid}.png`);
  await page.screenshot({ path: file });
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  x *= ratio;
  y *= ratio;
  const text = execFileSync("convert", [file, "-crop", `1x1+${Math.round(x)}+${Math.round(y)}`,
                                        "-depth", "8", "txt:-"], { encoding: "utf8" });
  fs.rmSync(file, { force: true });
  const match = /\((\d+),(\d+),(\d+)/.exec(text.split("\n")[1] || "");
  return match ? match.slice(1, 4).join(",") : text;
}

// The colour at a point of the layout.
async function layoutPixel(page, x, y) {
  const box = await canvasLayoutBox(page);
  return pixelAt(page, box.x + x * box.scale, box.y + y * box.scale);
}

// What fires in the page while nothing happens for a moment: animation frames and timers. The
// aftermath of the last change is let pass first: xterm's screen-reader mode refreshes its
// accessible rows once, a second after the terminal last changed.
async function idleFirings(page, moment = 2000) {
  await new Promise((resolve) => setTimeout(resolve, 1200));
  const before = await page.evaluate(() => ({ ...window.quorvel.counts }));
  await new Promise((resolve) => setTimeout(resolve, moment));
  const after = await page.evaluate(() => ({ ...window.quorvel.counts }));
  return { frames: after.frames - before.frames, timers: after.timers - before.timers };
}

Object.assign(module.exports, { idleFirings, layoutPixel, pixelAt });
