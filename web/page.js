// The page around the game: the canvas's events and the terminal's lines kept in queues for the
// game, which takes them when it looks and awaits the page when there are none. Nothing here
// runs on a timer or an animation frame: the page draws only when something happens.
"use strict";

const KIND = { PRESS: 1, KEY: 2, RESIZE: 3, READER_PRESS: 4, CLOSE: 5 };
// The keys the menu knows, as raylib names them.
const KEYS = { Tab: 258, Enter: 257, " ": 32, ArrowRight: 262, ArrowLeft: 263, ArrowDown: 264,
               ArrowUp: 265 };
const KEY_KP_ENTER = 335;

// What fires while the page is idle, counted: the tests and bench/ read these.
const counts = { frames: 0, timers: 0 };
function counted(name, key) {
  const original = window[name].bind(window);
  window[name] = (callback, ...rest) =>
    original((...args) => { counts[key] += 1; callback(...args); }, ...rest);
}
counted("requestAnimationFrame", "frames");
counted("setTimeout", "timers");
counted("setInterval", "timers");

const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
const status = document.getElementById("status");
const terminal = new CookedTerminal(document.getElementById("terminal"));
const events = [];
const output = [];
let drawnSize = [0, 0]; // the canvas's size at the last frame drawn
let wake = null; // the game's await, resolved by the next event or typed line

function wakeGame() {
  if (wake) {
    const resolve = wake;
    wake = null;
    resolve();
  }
}

function push(event) {
  const last = events[events.length - 1];
  if (event.kind === KIND.RESIZE && last && last.kind === KIND.RESIZE) return;
  events.push(event);
  wakeGame();
}

terminal.onTyped = () => { if (terminal.hasTyped()) wakeGame(); };
terminal.onFailure = () => sayFailure();

canvas.addEventListener("pointerdown", (event) => {
  if (!event.isPrimary || event.button !== 0) return;
  // The focus is the game's to give: Play gives it to the terminal at once, and the press's
  // own focusing of the canvas would come after.
  event.preventDefault();
  canvas.focus();
  const x = Math.floor(event.offsetX * canvas.width / canvas.clientWidth);
  const y = Math.floor(event.offsetY * canvas.height / canvas.clientHeight);
  push({ kind: KIND.PRESS, a: x, b: y });
});

function keyOf(event) {
  if (event.key === "Enter" && event.code === "NumpadEnter") return KEY_KP_ENTER;
  return KEYS[event.key];
}

canvas.addEventListener("keydown", (event) => {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  if (event.key === "Escape") {
    event.preventDefault();
    push({ kind: KIND.CLOSE, a: 0, b: 0 });
    return;
  }
  const key = keyOf(event);
  if (key === undefined) return;
  event.preventDefault(); // Tab moves the menu's focus ring, not the page's focus
  push({ kind: KIND.KEY, a: key, b: event.shiftKey ? 1 : 0 });
});

new ResizeObserver(() => push({ kind: KIND.RESIZE, a: 0, b: 0 })).observe(stage);
function followPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    push({ kind: KIND.RESIZE, a: 0, b: 0 });
    followPixelRatio();
  }, { once: true });
}
followPixelRatio();

// The menu's buttons as real buttons for the accessibility tree: the canvas's own content, named
// by their captions, the focused one the canvas's active descendant; pressing one presses it.
function showMenu(shown) {
  canvas.replaceChildren(...shown.buttons.map((button, index) => {
    const element = document.createElement("button");
    element.id = `menu-button-${index}`;
    element.textContent = button.name;
    element.tabIndex = -1;
    element.addEventListener("click", () => push({ kind: KIND.READER_PRESS, a: index, b: 0 }));
    return element;
  }));
  if (shown.focused >= 0) {
    canvas.setAttribute("aria-activedescendant", `menu-button-${shown.focused}`);
  } else {
    canvas.removeAttribute("aria-activedescendant");
  }
}

// The enemies' panels, each a group with its bars as the desktop's reader sees them.
function showPanels(shown) {
  canvas.removeAttribute("aria-activedescendant");
  canvas.replaceChildren(...shown.panels.map((panel) => {
    const group = document.createElement("div");
    group.setAttribute("role", "group");
    group.setAttribute("aria-label", panel.name);
    for (const bar of panel.bars) {
      const meter = document.createElement("div");
      meter.setAttribute("role", "meter");
      meter.setAttribute("aria-label", bar.name);
      meter.setAttribute("aria-valuemin", "0");
      meter.setAttribute("aria-valuemax", String(bar.maximum));
      meter.setAttribute("aria-valuenow", String(bar.value));
      group.append(meter);
    }
    return group;
  }));
}

function say(words, offerRestart) {
  status.textContent = words;
  if (offerRestart) {
    const again = document.createElement("button");
    again.textContent = "Start again";
    again.addEventListener("click", () => location.reload());
    status.append(again);
    again.focus();
  }
}

// What the game asks of the page (src/platform/browser/page.cpp).
const page = {
  takeEvent: () => events.shift(),
  nextEvent: () => (events.length > 0 ? Promise.resolve() : new Promise((r) => { wake = r; })),
  typedNow: (capacity) => (terminal.typed[0] ? terminal.take(capacity) : null),
  async nextTyped(capacity) {
    if (!terminal.hasTyped() && events.length === 0) {
      await new Promise((r) => { wake = r; });
    }
    return terminal.hasTyped() ? terminal.take(capacity) : undefined;
  },
  write(bytes) {
    output.push(bytes);
    terminal.write(bytes);
  },
  canvasPixels() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(stage.clientWidth * ratio), Math.round(stage.clientHeight * ratio)];
  },
  focus(toTerminal) {
    if (!toTerminal) terminal.focusWhenOpen = false;
    (toTerminal ? terminal : canvas).focus();
  },
  // The end, or no start at all: a game that never drew could not have a WebGL context.
  ended() {
    if (performance.getEntriesByName("first-frame").length === 0) {
      say("This browser cannot draw the game: WebGL is not available here (or is turned off).");
    } else {
      say("The game has ended.", true);
    }
  },
  // The terminal opens once the first frame is on the screen: the menu comes first.
  frameDrawn() {
    drawnSize = [canvas.width, canvas.height];
    if (performance.getEntriesByName("first-frame").length > 0) return;
    performance.mark("first-frame");
    requestAnimationFrame(() => terminal.open());
  },
  show(shown) { (shown.buttons ? showMenu : showPanels)(shown); },
};

// For the tests and bench/: what the game wrote, and what fired.
window.quorvel = {
  counts,
  drawnSize: () => drawnSize,
  wasmBytes: () => (window.Module && Module.HEAPU8 ? Module.HEAPU8.length : 0),
  output: () => new TextDecoder().decode(new Uint8Array(output.flatMap((b) => Array.from(b)))),
  terminal,
};

let running = false;

// A failure that nothing else caught (the game's own file refused by a server that went, or
// anything that stops the game): said in words, never a blank page.
function sayFailure() {
  say(running ? "The game stopped on an error." : "The game could not be loaded from the server.",
      true);
}

function start() {
  window.addEventListener("unhandledrejection", sayFailure);
  window.Module = {
    canvas,
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: () => {
      running = true;
      say("");
      canvas.focus();
    },
    onAbort: (what) => say(`The game stopped: ${what}`, true),
  };
  const script = document.createElement("script");
  script.src = "combat_quorvel.js";
  script.onerror = sayFailure;
  document.body.append(script);
}

start();
