// The desktop's end-to-end transcripts, typed into the page's terminal: the game's output is
// theirs byte for byte where chance leaves it alone, and in their shape where it does not; the
// terminal shows that output with the typed lines echoed between.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const lib = require("./lib.js");

const E2E = path.join(__dirname, "..", "e2e");
const site = process.argv[2];

// name | what is typed at each turn | lines left alone by chance
const CASES = [
  { name: "book_then_5", turns: ["1\n", "5\n"], exact: 91 },
  { name: "bubble_then_5", turns: ["2\n0 0 0 0\n0\n", "5\n"], exact: 52 },
];

// What chance decides, masked as the desktop's tests mask it.
const masked = (text) => text.replace(/[0-9]+/g, "N").replace(/ (casts|fails) .*/g, " acts");
const head = (text, lines) => text.split("\n").slice(0, lines).join("\n");
const turnsShown = (text) => text.split("\n").filter((line) => line === "3. Escape").length;

async function terminalLines(page) {
  // xterm.js parses what it was sent a moment later: that moment is awaited first.
  await page.evaluate(() => new Promise((resolve) => window.quorvel.terminal.xterm.write("", resolve)));
  return page.evaluate(() => {
    const buffer = window.quorvel.terminal.xterm.buffer.active;
    const lines = [];
    for (let row = 0; row < buffer.length; row += 1) {
      const line = buffer.getLine(row);
      const text = line.translateToString(true).trimEnd();
      if (line.isWrapped) lines[lines.length - 1] += text; else lines.push(text);
    }
    while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
    return lines;
  });
}

async function playCase(browser, url, { name, turns, exact }) {
  const expected = fs.readFileSync(path.join(E2E, `${name}.txt`), "utf8");
  const page = await lib.openGame(browser, url);
  await lib.startFight(page);
  for (const [turn, typed] of turns.entries()) {
    await lib.waitForOutput(page, `turn ${turn + 1}`,
                            `(text) => text.split("\\n").filter((l) => l === "3. Escape").length > ${turn}`);
    await lib.type(page, typed);
  }
  await lib.waitFor(page, "the menu back", () => document.activeElement.id === "canvas");
  const output = await lib.output(page);
  if (turnsShown(output) !== turns.length) lib.fail(`${name}: ${turnsShown(output)} turns shown`);
  if (head(output, exact) !== head(expected, exact)) {
    lib.fail(`${name}: the first ${exact} lines differ:\n${head(output, exact)}`);
  }
  if (masked(output) !== masked(expected)) lib.fail(`${name}: the fight differs:\n${output}`);
  // The terminal: the output with each typed line echoed where it was read.
  const echoed = new Set(turns.flatMap((typed) => typed.split("\n")).filter(Boolean));
  const shown = (await terminalLines(page)).filter((line) => !echoed.has(line));
  const written = output.replace(/\n$/, "").split("\n").map((line) => line.trimEnd());
  if (shown.join("\n") !== written.join("\n")) {
    const differing = shown.findIndex((line, i) => line !== written[i]);
    const at = differing >= 0 ? differing : Math.min(shown.length, written.length);
    lib.fail(`${name}: the terminal shows ${shown.length} lines for ${written.length}, from line ${at + 1}: ` +
             `${JSON.stringify(shown.slice(at, at + 3))}, not ${JSON.stringify(written.slice(at, at + 3))}`);
  }
  await page.close();
  console.log(`${name}: ok`);
}

lib.main(async () => {
  const { server, url } = await lib.serve(site);
  const browser = await lib.launch();
  for (const testCase of CASES) await playCase(browser, url, testCase);
  await browser.close();
  server.close();
});
