// Reading the page's screen and typing into it, for the page's tests.
import assert from 'node:assert/strict';

// The cells last drawn, the cursor, as plain values.
export async function frame(page) {
  return page.evaluate(() => {
    const shown = window.vorlay.frame();
    return { cells: Array.from(shown.cells), cursorX: shown.cursorX, cursorY: shown.cursorY };
  });
}

// A row of cells as text: printable ASCII as itself, any other code as '.'.
export function rowText(cells, y = 0) {
  let line = '';
  for (let x = 0; x < 80; x += 1) {
    const code = cells[(y * 80 + x) * 2];
    line += code >= 32 && code < 127 ? String.fromCharCode(code) : '.';
  }
  return line;
}

// The 25 rows as text.
export function rows(cells) {
  return Array.from({ length: 25 }, (_, y) => rowText(cells, y));
}

// The information row (row 26) as text; null when the page shows none.
export async function infoRow(page) {
  const row = await page.evaluate(() => {
    const shown = window.vorlay.frame().infoRow;
    return shown ? Array.from(shown) : null;
  });
  return row && rowText(row);
}

// The colour of one pixel of the canvas, at its native size, as [r, g, b].
export async function pixel(page, x, y) {
  return page.$eval('#screen', (canvas, px, py) =>
    Array.from(canvas.getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3)), x, y);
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

// The middle of the design's cell at column x, row y (1-based) in the page's coordinates,
// for page.mouse, at whatever size the canvas is shown.
export async function cellPoint(page, x, y) {
  return page.$eval('#screen', (canvas, column, row) => {
    const box = canvas.getBoundingClientRect();
    return {
      x: box.left + (column - 0.5) * box.width / 80,
      y: box.top + (row - 0.5) * 16 * box.height / canvas.height,
    };
  }, x, y);
}
