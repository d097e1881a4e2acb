// The page's menu as its canvas shows it at WIDTH x HEIGHT pixels, written to OUT (a PNG).
// Usage: node shoot_menu.js SITE WIDTH HEIGHT OUT
"use strict";

const lib = require("./lib.js");

const [site, width, height, out] = process.argv.slice(2);

lib.main(async () => {
  const { server, url } = await lib.serve(site);
  const browser = await lib.launch();
  const page = await lib.openGame(browser, url);
  await page.evaluate((w, h) => {
    document.getElementById("stage").style.cssText = `flex: none; width: ${w}px; height: ${h}px`;
  }, Number(width), Number(height));
  // A new size clears the canvas until the game draws it again: a frame at that size is awaited.
  await lib.waitFor(page, "a frame at the desktop's size",
                    (w, h) => window.quorvel.drawnSize().join("x") === `${w}x${h}`,
                    Number(width), Number(height));
  const canvas = await page.$("#canvas");
  await canvas.screenshot({ path: out });
  await browser.close();
  server.close();
});
