// Reading the page's screen and typing into it, for the page's tests.
import assert from 'node:assert/strict';

// The cells last drawn, the cursor, as plain values.
export async function frame(page) {
  return page.evaluate(() => {
    const shown = window.vorlay.frame();
    return { cells: Array.from(shown.cells), cursorX: shown.cursorX, cursorY: shown.cursorY };
  });
}

// The 25 rows as text: printable ASCII as itself, any other code as '.'.
export function rows(cells) {
  const lines = [];
  for (let y = 0; y < 25; y += 1) {
    let line = '';
    for (let x = 0; x < 80; x += 1) {
      const code = cells[(y * 80 + x) * 2];
      line += code >= 32 && code < 127 ? String.fromCharCode(code) : '.';
    }
    lines.push(line);
  }
  return lines;
}

// Waits until the screen shows `text` (or, with `absent`, no longer shows it).
export async function waitForText(page, text, { absent = false, timeout = 5000 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const screen = rows((await frame(page)).cells).join('\n');
    if (screen.includes(text) !== absent) return screen;
    if (Date.now() > deadline) assert.fail(`the screen ${absent ? 'still shows' : 'never showed'} "${text}":\n${screen}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Presses keys in turn; "Alt+KeyW" holds Alt around KeyW.
export async function press(page, ...keys) {
  for (const key of keys) {
    const parts = key.split('+');
    const main = parts.pop();
    for (const modifier of parts) await page.keyboard.down(modifier);
    await page.keyboard.press(main);
    for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
  }
}
