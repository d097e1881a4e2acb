// The fight's terminal: xterm.js as a cooked terminal is, with its line discipline here. What is
// typed echoes, Backspace erases, Enter sends the line, Ctrl-D sends what the line holds or, on
// an empty line, ends the input. A line holds at most the 4095 bytes a Linux terminal's does.
// xterm.js is loaded and opened once the game's first frame is shown (open): what the game wrote
// before waits, and so does a focus asked for.
"use strict";

const LONGEST_LINE = 4095;
const encoder = new TextEncoder();

class CookedTerminal {
  constructor(element) {
    this.element = element;
    this.xterm = null;
    this.written = []; // what the game wrote before xterm.js opened
    this.line = "";
    this.lineBytes = 0;
    this.typed = []; // Uint8Array chunks, and null for an end of input
    this.onTyped = () => {};
    this.onFailure = () => {};
    this.opening = false;
    this.focusWhenOpen = false;
  }

  open() {
    if (this.opening) return;
    this.opening = true;
    const script = document.createElement("script");
    script.src = "xterm.js";
    script.onload = () => this.start();
    script.onerror = () => this.onFailure();
    document.head.append(script);
  }

  start() {
    this.xterm = new Terminal({ convertEol: true, screenReaderMode: true, cursorBlink: false,
                                fontSize: 15, scrollback: 5000 });
    this.xterm.open(this.element);
    this.xterm.onData((data) => this.receive(data));
    this.written.forEach((bytes) => this.xterm.write(bytes));
    this.written = [];
    if (this.focusWhenOpen) this.xterm.focus();
  }

  write(bytes) {
    if (this.xterm) this.xterm.write(bytes); else this.written.push(bytes);
  }

  focus() {
    if (this.xterm) {
      this.xterm.focus();
    } else {
      this.focusWhenOpen = true;
      this.open();
    }
  }

  receive(data) {
    if (data.startsWith("\x1b")) return; // a key's escape sequence: arrows and the like
    let echo = "";
    for (const ch of data) {
      if (ch === "\r" || ch === "\n") {
        echo += "\r\n";
        this.send(this.line + "\n");
      } else if (ch === "\x7f" || ch === "\b") {
        if (this.line.length > 0) {
          const last = Array.from(this.line).pop();
          this.line = this.line.slice(0, -last.length);
          this.lineBytes -= encoder.encode(last).length;
          echo += "\b \b";
        }
      } else if (ch === "\x04") {
        if (this.line.length === 0) {
          this.typed.push(null);
        } else {
          this.send(this.line);
        }
      } else if (ch >= " ") {
        const size = encoder.encode(ch).length;
        if (this.lineBytes + size > LONGEST_LINE) continue;
        this.line += ch;
        this.lineBytes += size;
        echo += ch;
      }
    }
    if (echo) this.xterm.write(echo);
    this.onTyped();
  }

  send(text) {
    this.typed.push(encoder.encode(text));
    this.line = "";
    this.lineBytes = 0;
  }

  hasTyped() { return this.typed.length > 0; }

  // The next typed bytes, at most `capacity`: a Uint8Array, or null for an end of input.
  take(capacity) {
    const head = this.typed[0];
    if (head === null || head.length <= capacity) return this.typed.shift();
    this.typed[0] = head.subarray(capacity);
    return head.subarray(0, capacity);
  }
}

window.CookedTerminal = CookedTerminal;
