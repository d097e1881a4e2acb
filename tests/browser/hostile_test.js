// What a page meets besides a player's turns: a 1 MB paste, Ctrl-D alone or after a word with no
// line break, a reload and a closed tab mid-fight, two tabs at once, the server gone before the
// game's files came, a browser without WebGL: the page plays on, or says why in words.
"use strict";

const lib = require("./lib.js");

const site = process.argv[2];
const status = (page) => page.evaluate(() => document.getElementById("status").textContent);
const turns = (page) => lib.output(page).then((text) => text.split("\n").filter((l) => l === "3. Escape").length);
const books = (page) => lib.output(page).then((text) => text.split("\n").filter((l) => l === "Tailwind CSS").length);

async function waitTurns(page, count) {
  await lib.waitForOutput(page, `turn ${count}`,
                          `(text) => text.split("\\n").filter((l) => l === "3. Escape").length >= ${count}`);
}

async function waitMenu(page) {
  await lib.waitFor(page, "the menu back", () => document.activeElement.id === "canvas");
}

// Another fight that reads the terminal: its "1" shows the spell book, its "5" ends it.
async function fightReadsTerminal(page) {
  const shown = await turns(page);
  const read = await books(page);
  await lib.clickLayout(page, ...lib.PLAY);
  await waitTurns(page, shown + 1);
  await lib.type(page, "1\n");
  await lib.waitForOutput(page, "the spell book",
                          `(text) => text.split("\\n").filter((l) => l === "Tailwind CSS").length > ${read}`);
  // The book spends the turn, and the enemies' casts may end the mage with it.
  await lib.waitFor(page, "the next turn or the menu", `document.activeElement.id === "canvas" ||
    window.quorvel.output().split("\\n").filter((l) => l === "3. Escape").length >= ${shown + 2}`);
  if ((await turns(page)) >= shown + 2) await lib.type(page, "5\n");
  await waitMenu(page);
}

async function longPaste(browser, url) {
  const page = await lib.openGame(browser, url);
  await lib.startFight(page);
  // A line of a million letters: the terminal keeps what a line holds, the fight reads a word.
  await page.evaluate(() => window.quorvel.terminal.xterm.paste(`${"x".repeat(1 << 20)}\n`));
  await waitMenu(page);
  const echoed = await page.evaluate(() => window.quorvel.terminal.xterm.buffer.active.length);
  if (echoed > 200) lib.fail(`the paste's echo took ${echoed} rows`);
  await fightReadsTerminal(page);
  await page.close();
  console.log("1 MB paste: ok");
}

async function ctrlD(browser, url) {
  for (const typed of ["", "fire"]) {
    const page = await lib.openGame(browser, url);
    const shown = await turns(page);
    await lib.clickLayout(page, ...lib.PLAY);
    await waitTurns(page, shown + 1);
    await lib.type(page, typed);
    await page.keyboard.down("Control");
    await page.keyboard.press("d");
    await page.keyboard.up("Control");
    await waitMenu(page);
    await fightReadsTerminal(page);
    await page.close();
  }
  console.log("Ctrl-D alone and after a word: ok");
}

async function reloadAndClose(browser, url) {
  const page = await lib.openGame(browser, url);
  await lib.startFight(page);
  await page.reload();
  await lib.waitFor(page, "the menu after the reload", () => document.querySelectorAll("#canvas button").length === 3);
  await fightReadsTerminal(page);
  await lib.startFight(page);
  await page.close();
  const other = await lib.openGame(browser, url);
  await fightReadsTerminal(other);
  await other.close();
  console.log("reload and closed tab mid-fight: ok");
}

async function twoTabs(browser, url) {
  const one = await lib.openGame(browser, url);
  const two = await lib.openGame(browser, url);
  await lib.startFight(one);
  await lib.startFight(two);
  await lib.type(one, "1\n");
  await waitTurns(one, 2);
  if ((await books(two)) !== 0) lib.fail("the second tab showed the first tab's spell book");
  await lib.type(two, "5\n");
  await waitMenu(two);
  if ((await turns(one)) !== 2) lib.fail("the first tab's fight moved with the second's");
  await lib.type(one, "5\n");
  await waitMenu(one);
  await one.close();
  await two.close();
  console.log("two tabs: ok");
}

// The server gone before the game's own files came: the page says so.
async function serverGone(browser, url) {
  for (const file of ["combat_quorvel.js", "combat_quorvel.wasm"]) {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    page.on("request", (request) => (request.url().endsWith(file)
      ? request.abort("connectionrefused") : request.continue()));
    await page.goto(url);
    await lib.waitFor(page, `words for ${file} gone`, () => /could not|stopped/.test(document.getElementById("status").textContent));
    await page.close();
  }
  console.log("server gone: ok");
}

async function withoutWebgl(url) {
  const browser = await lib.launch(["--disable-webgl", "--disable-3d-apis"]);
  const page = await browser.newPage();
  await page.goto(url);
  await lib.waitFor(page, "words for no WebGL", () => document.getElementById("status").textContent.includes("WebGL"));
  console.log(`without WebGL: ${await status(page)}`);
  await browser.close();
}

lib.main(async () => {
  const { server, url } = await lib.serve(site);
  const browser = await lib.launch();
  await longPaste(browser, url);
  await ctrlD(browser, url);
  await reloadAndClose(browser, url);
  await twoTabs(browser, url);
  await serverGone(browser, url);
  await browser.close();
  await withoutWebgl(url);
  server.close();
});
