// The canvas: frames as the module draws them (RGBA words of both blink phases), shown at a
// whole multiple of their size in device pixels so that every pixel stays crisp, blinking
// at the VGA's rate (70 Hz: the cursor every 8 frames, blinking cells every 16) unless the
// user asks for less motion, and the underline cursor in its cell's foreground colour.

const VGA_FRAME_MS = 1000 / 70;
const CURSOR_PHASE_MS = 8 * VGA_FRAME_MS;
const BLINK_PHASE_MS = 16 * VGA_FRAME_MS;
const CURSOR_ROWS = [13, 14];  // the scanlines of the BIOS's underline cursor in a 16-row cell
const CELL_HEIGHT = 16;
const COLUMNS = 80;
const ROWS = 25;

export class Screen {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.context.imageSmoothingEnabled = false;
    this.frame = null;
    this.phases = { cursorOn: true, blinkShown: true };
    this.stillness = window.matchMedia('(prefers-reduced-motion: reduce)');
    window.addEventListener('resize', () => this.fit());
    requestAnimationFrame((now) => this.tick(now));
  }

  // frame: { shown, hidden (ImageData or null), width, height, firstRow, rowCount (the rows
  // drawn anew), cursorX, cursorY, cursorRgba }
  show(frame) {
    const previous = this.frame;
    this.frame = frame;
    if (this.canvas.width !== frame.width || this.canvas.height !== frame.height) {
      this.canvas.width = frame.width;
      this.canvas.height = frame.height;
      this.fit();
    }
    if (!previous || previous.width !== frame.width) {
      this.draw();
      return;
    }
    if (frame.rowCount > 0) this.put(0, frame.firstRow * CELL_HEIGHT, frame.width, frame.rowCount * CELL_HEIGHT);
    const old = this.cursorBox(previous);
    if (old) this.put(old.x, old.y, old.width, CELL_HEIGHT);
    this.drawCursor();
  }

  // The largest whole multiple of the picture, in device pixels, that the window holds.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.parentElement.getBoundingClientRect();
    const room = Math.max(1, window.innerHeight - box.top);
    const scale = Math.max(1, Math.floor(Math.min(box.width * ratio / this.canvas.width,
      room * ratio / this.canvas.height)));
    this.canvas.style.width = `${this.canvas.width * scale / ratio}px`;
    this.canvas.style.height = `${this.canvas.height * scale / ratio}px`;
  }

  tick(now) {
    const still = this.stillness.matches;
    const phases = {
      cursorOn: still || Math.floor(now / CURSOR_PHASE_MS) % 2 === 0,
      blinkShown: still || Math.floor(now / BLINK_PHASE_MS) % 2 === 0,
    };
    const blinkTurned = phases.blinkShown !== this.phases.blinkShown;
    const cursorTurned = phases.cursorOn !== this.phases.cursorOn;
    this.phases = phases;
    if (this.frame && blinkTurned && this.frame.hidden) this.draw();
    else if (this.frame && cursorTurned) this.drawCursor();
    requestAnimationFrame((next) => this.tick(next));
  }

  draw() {
    this.put(0, 0, this.frame.width, this.frame.height);
    this.drawCursor();
  }

  // A part of the picture in the blink phase showing now.
  put(x, y, width, height) {
    const { shown, hidden } = this.frame;
    this.context.putImageData(this.phases.blinkShown || !hidden ? shown : hidden, 0, 0, x, y, width, height);
  }

  // The cursor's cell, or null when the cursor is off the screen (row 26 hides it).
  cursorBox({ cursorX, cursorY, width }) {
    if (cursorX < 1 || cursorX > COLUMNS || cursorY < 1 || cursorY > ROWS) return null;
    const cellWidth = width / COLUMNS;
    return { x: (cursorX - 1) * cellWidth, y: (cursorY - 1) * CELL_HEIGHT, width: cellWidth };
  }

  drawCursor() {
    const box = this.cursorBox(this.frame);
    if (!box) return;
    if (!this.phases.cursorOn) {
      this.put(box.x, box.y, box.width, CELL_HEIGHT);
      return;
    }
    const rgba = this.frame.cursorRgba;
    this.context.fillStyle = `rgb(${rgba & 0xFF}, ${(rgba >>> 8) & 0xFF}, ${(rgba >>> 16) & 0xFF})`;
    this.context.fillRect(box.x, box.y + CURSOR_ROWS[0], box.width, CURSOR_ROWS.length);
  }
}
