// The page's pointer: points on the canvas to design cells at any scale and column width,
// and a gesture of the left button to the event numbers the console reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PointerGesture, cellAt } from '../../web/pointer.js';

// A canvas of `width` x `height` pixels shown `scale` times as large at (100, 40) on the page.
const canvasAt = (width, height, scale) => ({
  box: { left: 100, top: 40, width: width * scale, height: height * scale },
  size: { width, height },
});

test('a point on the canvas is the design cell under it, at every scale and column width', () => {
  const eight = canvasAt(640, 416, 1);
  const nineTwice = canvasAt(720, 400, 2);
  const eightAndAHalf = canvasAt(640, 400, 1.5);  // a CSS scale that is not whole
  const cases = [
    ['the first pixel', eight, 100, 40, { x: 1, y: 1 }],
    ['the last pixel of the first cell', eight, 107.9, 55.9, { x: 1, y: 1 }],
    ['the next cell across and down', eight, 108, 56, { x: 2, y: 2 }],
    ['the last cell', eight, 739.9, 439.9, { x: 80, y: 25 }],
    ['row 26, the information row', eight, 300, 440, null],
    ['left of the canvas', eight, 99.9, 100, null],
    ['above the canvas', eight, 300, 39.9, null],
    ['right of the canvas', eight, 740, 100, null],
    ['below the canvas', eight, 300, 460, null],
    ['9-pixel cells twice as large: the first', nineTwice, 117.9, 71.9, { x: 1, y: 1 }],
    ['9-pixel cells twice as large: the second across', nineTwice, 118, 40, { x: 2, y: 1 }],
    ['9-pixel cells twice as large: inside (4,5)', nineTwice, 100 + 3 * 18 + 5, 40 + 4 * 32 + 31, { x: 4, y: 5 }],
    ['9-pixel cells twice as large: the last', nineTwice, 100 + 1439, 40 + 799, { x: 80, y: 25 }],
    ['9-pixel cells twice as large: past the bottom', nineTwice, 300, 40 + 800, null],
    ['a scale of 1.5: the cell at 12 by 24 pixels', eightAndAHalf, 112, 64, { x: 2, y: 2 }],
  ];
  for (const [name, { box, size }, x, y, want] of cases) assert.deepEqual(cellAt(x, y, box, size), want, name);
});

// Words as src/web/page_events.h reads them: kind 2, action in bits 14-15, row, column.
const press = (x, y) => 0x20000 | (y << 8) | x;
const drag = (x, y) => 0x24000 | (y << 8) | x;
const release = (x, y) => 0x28000 | (y << 8) | x;

test('a gesture sends a press, a drag for each new cell of the design, and always its release', () => {
  const gesture = new PointerGesture();
  const sent = [
    gesture.press({ x: 10, y: 5 }),
    gesture.move({ x: 10, y: 5 }),  // still on the cell pressed
    gesture.move({ x: 11, y: 5 }),
    gesture.move(null),  // onto row 26
    gesture.move({ x: 11, y: 5 }),  // back onto the cell last sent
    gesture.move({ x: 80, y: 25 }),
    gesture.release(null),  // let go off the design: on the last cell sent
    gesture.move({ x: 12, y: 6 }),  // the button is up
  ];
  assert.deepEqual(sent, [press(10, 5), null, drag(11, 5), null, null, drag(80, 25), release(80, 25), null]);
  assert.equal(press(10, 5), 0x2050A, 'column in bits 0-7, row in bits 8-13');

  assert.deepEqual([gesture.press({ x: 1, y: 1 }), gesture.release({ x: 3, y: 2 })], [press(1, 1), release(3, 2)],
    'let go on a cell of the design: there');
});

test('a press off the design opens no gesture: its moves and release send nothing', () => {
  const gesture = new PointerGesture();
  assert.deepEqual([gesture.press(null), gesture.move({ x: 5, y: 5 }), gesture.release({ x: 5, y: 5 })],
    [null, null, null]);
});
