// The left button on the canvas as the editor's pointer events: pressed on a cell of the
// design, moved onto another cell while held, let go. A point becomes a cell through the
// canvas's box on the page, so any scale the page or CSS gives it holds. Only a press on
// the design opens a gesture; its drags come only for cells of the design, and its
// release always comes (on the last cell sent when let go off the design), so the editor
// never keeps a drag open. Other buttons and the wheel are the browser's, and do nothing.
// Each event is one number (see src/web/page_events.h).

export const POINTER_EVENT = 2;
export const PRESS = 0;
export const DRAG = 1;
export const RELEASE = 2;

const COLUMNS = 80;
const ROWS = 25;
const CELL_HEIGHT = 16;
const PRIMARY_BUTTON = 0;

export const pointerWord = (action, { x, y }) => (POINTER_EVENT << 16) | (action << 14) | (y << 8) | x;

// The design's cell (1-based) under a point of the page, or null: `box` is the canvas's
// getBoundingClientRect(), `size` its own width and height in pixels (640 or 720 wide, 400
// high, or 416 with the information row, which is no cell of the design).
export function cellAt(clientX, clientY, box, size) {
  const x = Math.floor((clientX - box.left) * COLUMNS / box.width) + 1;
  const y = Math.floor((clientY - box.top) * size.height / box.height / CELL_HEIGHT) + 1;
  return x >= 1 && x <= COLUMNS && y >= 1 && y <= ROWS ? { x, y } : null;
}

// One gesture of the button at a time: each step gives the word to send, or null.
export class PointerGesture {
  constructor() {
    this.last = null;  // the cell last sent while the button is held; null with no gesture open
  }

  press(cell) {
    if (!cell) return null;
    this.last = cell;
    return pointerWord(PRESS, cell);
  }

  move(cell) {
    if (!this.last || !cell || (cell.x === this.last.x && cell.y === this.last.y)) return null;
    this.last = cell;
    return pointerWord(DRAG, cell);
  }

  release(cell) {
    if (!this.last) return null;
    const at = cell ?? this.last;
    this.last = null;
    return pointerWord(RELEASE, at);
  }
}

// Sends the canvas's gestures to `send(word, timeStamp)`. The pointer is captured while the
// button is held, so a drag that leaves the canvas still ends there.
export function followPointer(canvas, send) {
  const gesture = new PointerGesture();
  canvas.style.touchAction = 'none';  // a finger's drag is a drag, not the page's scrolling
  let held = null;  // the pointer whose gesture is open
  const cellOf = (event) => cellAt(event.clientX, event.clientY, canvas.getBoundingClientRect(), canvas);
  const sendIf = (word, event) => {
    if (word !== null) send(word, event.timeStamp);
  };
  const end = (event, cell) => {
    if (event.pointerId !== held) return;
    held = null;
    sendIf(gesture.release(cell), event);
  };

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== PRIMARY_BUTTON || !event.isPrimary || held !== null) return;
    event.preventDefault();  // no text selection begins, and the canvas keeps the keys
    canvas.focus();
    const word = gesture.press(cellOf(event));
    if (word === null) return;
    held = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    sendIf(word, event);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId !== held) return;
    // The left button let go while another is still down ends the gesture as a release would.
    if ((event.buttons & 1) === 0) end(event, cellOf(event));
    else sendIf(gesture.move(cellOf(event)), event);
  });
  canvas.addEventListener('pointerup', (event) => end(event, cellOf(event)));
  canvas.addEventListener('pointercancel', (event) => end(event, null));
  canvas.addEventListener('lostpointercapture', (event) => end(event, null));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
