// The page's costs beside a bare raylib web program's and a blank page's, in one run of Debian's
// chromium, headless, with software WebGL: the first frame after navigation, the browser's CPU
// while the menu idles and while a turn waits at the terminal, the memory (wasm and JavaScript
// heap), and the size sent (gzipped). Prints a table of medians with each target.
// Usage: node bench/web.js WEB_BUILD [RUNS] [SECONDS]   (WEB_BUILD: scripts/build-web's folder)
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const lib = require("../tests/browser/lib.js");

const [build, runsArg = "5", secondsArg = "3"] = process.argv.slice(2);
const RUNS = Number(runsArg);
const SECONDS = Number(secondsArg);
const TICKS = 100; // the kernel's clock ticks a second, in /proc's times

// The CPU time, in ticks, of the browser and every process under it, by process.
function browserTicks(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch { /* gone meanwhile */ }
  }
  const under = new Map();
  for (const [pid, count] of ticks) {
    for (let at = pid; at > 1; at = parents.get(at)) {
      if (at === root) { under.set(pid, count); break; }
      if (!parents.has(at)) break;
    }
  }
  return under;
}

// What the processes spent between two looks: a process that ended meanwhile (a closed tab's)
// counts for nothing, one that began for all it spent.
function ticksBetween(before, after) {
  let total = 0;
  for (const [pid, count] of after) total += count - (before.get(pid) || 0);
  return total;
}

// The browser's share of a core while the page sits for SECONDS, in per cent.
async function idleCpu(browser) {
  const root = browser.process().pid;
  const before = browserTicks(root);
  await new Promise((resolve) => setTimeout(resolve, SECONDS * 1000));
  return (ticksBetween(before, browserTicks(root)) / TICKS / SECONDS) * 100;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(browser, url, fight) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0,
                             { timeout: 60000 });
  const first = await page.evaluate(() => performance.getEntriesByName("first-frame")[0].startTime);
  // The start's aftermath: xterm.js loads after the first frame, and refreshes its accessible
  // rows a second after it last changed.
  await new Promise((resolve) => setTimeout(resolve, 2500));
  const figures = { first, menuCpu: await idleCpu(browser) };
  const metrics = await page.metrics();
  figures.heap = metrics.JSHeapUsedSize;
  figures.wasm = await page.evaluate(() => (window.Module && Module.HEAPU8 ? Module.HEAPU8.length : 0));
  if (fight) {
    await lib.startFight(page);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    figures.turnCpu = await idleCpu(browser);
  }
  await page.close();
  return figures;
}

function gzippedSize(folder) {
  return fs.readdirSync(folder).filter((name) => !name.endsWith(".zip"))
    .reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 }).length, 0);
}

const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

lib.main(async () => {
  const site = path.join(build, "site");
  const bare = path.join(build, "game", "bare");
  const served = await lib.serve(path.resolve(build));
  const blankFolder = fs.mkdtempSync(path.join(require("node:os").tmpdir(), "quorvel-blank-"));
  fs.writeFileSync(path.join(blankFolder, "index.html"), "<!doctype html><title>blank</title>\n");
  const blank = await lib.serve(blankFolder);
  const browser = await lib.launch();
  const game = [];
  const floor = [];
  const blanks = [];
  for (let run = 0; run < RUNS; run += 1) {
    game.push(await measure(browser, `${served.url}site/`, true));
    floor.push(await measure(browser, `${served.url}game/bare/`, false));
    const page = await browser.newPage();
    await page.goto(blank.url);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    blanks.push(await idleCpu(browser));
    await page.close();
  }
  await browser.close();
  served.server.close();
  blank.server.close();
  fs.rmSync(blankFolder, { recursive: true });

  const pick = (list, key) => median(list.map((figures) => figures[key]));
  const blankCpu = median(blanks);
  const rows = [];
  const row = (measureName, g, b, ratio, target, met) => rows.push(`| ${measureName} | ${g} | ${b} | ${ratio} | ${target} | ${met} |`);
  const first = [pick(game, "first"), pick(floor, "first")];
  row("first frame after navigation", `${first[0].toFixed(0)} ms`, `${first[1].toFixed(0)} ms`,
      (first[0] / first[1]).toFixed(2), "at most 1.25", first[0] <= 1.25 * first[1] ? "yes" : "no");
  const menu = pick(game, "menuCpu");
  row("browser CPU, idle menu", `${menu.toFixed(1)} %`, `${pick(floor, "menuCpu").toFixed(1)} %`, "",
      `a blank page's: ${blankCpu.toFixed(1)} %`, menu <= blankCpu + 1 ? "yes" : "no");
  const turn = pick(game, "turnCpu");
  row("browser CPU, a turn's wait", `${turn.toFixed(1)} %`, "", "", `a blank page's: ${blankCpu.toFixed(1)} %`,
      turn <= blankCpu + 1 ? "yes" : "no");
  const wasm = [pick(game, "wasm"), pick(floor, "wasm")];
  const heap = [pick(game, "heap"), pick(floor, "heap")];
  const memory = [wasm[0] + heap[0], wasm[1] + heap[1]];
  row("wasm memory", mib(wasm[0]), mib(wasm[1]), (wasm[0] / wasm[1]).toFixed(2), "", "");
  row("JavaScript heap", mib(heap[0]), mib(heap[1]), (heap[0] / heap[1]).toFixed(2), "", "");
  row("memory, both", mib(memory[0]), mib(memory[1]), (memory[0] / memory[1]).toFixed(2), "at most 1.5",
      memory[0] <= 1.5 * memory[1] ? "yes" : "no");
  const size = [gzippedSize(site), gzippedSize(bare)];
  row("sent, gzipped (the whole page)", kib(size[0]), kib(size[1]), "", "under 600 KB",
      size[0] < 600 * 1000 ? "yes" : "no");
  console.log(`${RUNS} runs of ${SECONDS} s each, medians; chromium, headless, software WebGL`);
  console.log("| measure | game | bare raylib | game / bare | target | met |");
  console.log("|---|---|---|---|---|---|");
  rows.forEach((line) => console.log(line));
});
