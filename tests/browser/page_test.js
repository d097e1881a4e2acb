// The page as a player and a screen reader use it: the menu by pointer (quick clicks too) and by
// keyboard, the focus moving to the terminal at Play and back at the fight's end, a page resized
// mid-fight, nothing firing while nothing happens, the accessibility tree, and the game's end.
"use strict";

const lib = require("./lib.js");

const site = process.argv[2];
const BLUE = "0,121,241";
const BLACK = "0,0,0";
// Just inside each panel's top-left corner, far enough in for any scale's rounding.
const PANEL_CORNERS = [[543, 258], [743, 108], [943, 258]];

const focusedId = (page) => page.evaluate(() => document.activeElement.id ||
                                                 document.activeElement.className);

async function expectFocus(page, what, id) {
  await lib.waitFor(page, `the focus on ${what}`,
                    (wanted) => (document.activeElement.id || document.activeElement.className)
                      .includes(wanted), id);
}

async function endFight(page) {
  await lib.type(page, "5\n");
  await expectFocus(page, "the canvas at the fight's end", "canvas");
}

async function expectIdle(page, where) {
  const fired = await lib.idleFirings(page);
  if (fired.frames !== 0 || fired.timers !== 0) {
    lib.fail(`${where}: ${fired.frames} animation frames and ${fired.timers} timers fired`);
  }
}

async function expectPanels(page, label) {
  for (const [x, y] of PANEL_CORNERS) {
    const colour = await lib.layoutPixel(page, x, y);
    if (colour !== BLUE) lib.fail(`${label}: the panel's corner at ${x},${y} is ${colour}`);
  }
}

// Held and quick clicks both press Play; the focus goes to the terminal, and comes back.
async function clicks(browser, url) {
  for (const quick of [false, true]) {
    const page = await lib.openGame(browser, url);
    await lib.clickLayout(page, ...lib.PLAY, quick);
    await lib.waitForOutput(page, "the first turn", (text) => text.includes("3. Escape\n\n"));
    await expectFocus(page, "the terminal at Play", "xterm-helper-textarea");
    await endFight(page);
    await page.close();
  }
  console.log("clicks and focus: ok");
}

// Tab gives the focus ring to Play, Enter presses it; Shift+Tab from Play goes round to Quit.
async function keyboard(browser, url) {
  const page = await lib.openGame(browser, url);
  await page.focus("#canvas");
  await page.keyboard.press("Tab");
  await lib.waitFor(page, "the ring on Play",
                    () => document.getElementById("canvas").getAttribute("aria-activedescendant") === "menu-button-0");
  await page.keyboard.press("Enter");
  await lib.waitForOutput(page, "the first turn", (text) => text.includes("3. Escape\n\n"));
  await expectFocus(page, "the terminal at Play", "xterm-helper-textarea");
  await endFight(page);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  await lib.waitFor(page, "the ring on Quit",
                    () => document.getElementById("canvas").getAttribute("aria-activedescendant") === "menu-button-2");
  await page.keyboard.press("Enter");
  await lib.waitFor(page, "the end said", () => document.getElementById("status").textContent.includes("The game has ended."));
  await page.click("#status button");
  await lib.waitFor(page, "the menu again", () => document.querySelectorAll("#canvas button").length === 3);
  await page.focus("#canvas");
  await page.keyboard.press("Escape");
  await lib.waitFor(page, "the end said after Escape", () => document.getElementById("status").textContent.includes("The game has ended."));
  await page.close();
  console.log("keyboard menu, Quit, Escape and a new start: ok");
}

// Nothing fires at the menu or in a turn's wait; a new size mid-fight draws the fight again.
async function idleAndResize(browser, url) {
  const page = await lib.openGame(browser, url);
  await expectIdle(page, "at the menu");
  await lib.startFight(page);
  await expectIdle(page, "in a turn's wait");
  await expectPanels(page, "at the first turn");
  const before = await page.evaluate(() => window.quorvel.drawnSize().join("x"));
  await page.setViewport({ width: 900, height: 1000, deviceScaleFactor: 2 });
  await lib.waitFor(page, "a frame at the canvas's new size",
                    (was) => window.quorvel.drawnSize().join("x") !== was, before);
  await expectPanels(page, "after a new size");
  await expectIdle(page, "in a turn's wait after the new size");
  await endFight(page);
  await page.close();
  console.log("idle and resize: ok");
}

// The accessibility tree: the buttons by their captions, a press of one, the panels' values.
async function accessibility(browser, url) {
  const page = await lib.openGame(browser, url);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const found = [];
  const walk = (node) => {
    if (node.role === "button") found.push(node.name);
    (node.children || []).forEach(walk);
  };
  walk(tree);
  if (found.join("|") !== "Play|Options|Quit") lib.fail(`buttons in the tree: ${found.join("|")}`);
  await page.evaluate(() => document.getElementById("menu-button-0").click());
  await lib.waitForOutput(page, "the first turn after the reader's press", (text) => text.includes("3. Escape\n\n"));
  const panels = await page.evaluate(() => Array.from(document.querySelectorAll("#canvas [role=group]"), (group) => [
    group.getAttribute("aria-label"),
    ...Array.from(group.querySelectorAll("[role=meter]"), (meter) => `${meter.getAttribute("aria-label")} ${meter.getAttribute("aria-valuenow")}/${meter.getAttribute("aria-valuemax")}`),
  ].join(", ")));
  const expected = ["Emplialin, health 40/40, shield 50/50, speed 11/20, tame 50/50",
                    "Arzkalin, health 70/70, shield 60/60, speed 1/10, tame 100/100",
                    "Coindithaï, health 30/30, shield 15/15, speed 11/20, tame 10/10"];
  if (panels.join("\n") !== expected.join("\n")) lib.fail(`the panels told: ${panels.join("\n")}`);
  await endFight(page);
  await page.close();
  console.log("accessibility tree: ok");
}

lib.main(async () => {
  const { server, url } = await lib.serve(site);
  const browser = await lib.launch();
  await clicks(browser, url);
  await keyboard(browser, url);
  await idleAndResize(browser, url);
  await accessibility(browser, url);
  await browser.close();
  server.close();
});
