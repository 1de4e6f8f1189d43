// The canvas: frames as the module draws them (RGBA words of both blink phases), shown at a
// whole multiple of their size in device pixels so that every pixel stays crisp, blinking
// at the VGA's rate (70 Hz: the cursor every 8 frames, blinking cells every 16) unless the
// user asks for less motion, and the underline cursor in its cell's foreground colour. The
// design's 25 rows come first; the information row below them is shown when the module
// draws one and the window has room for it at the scale the design has without it.

const VGA_FRAME_MS = 1000 / 70;
const CURSOR_PHASE_MS = 8 * VGA_FRAME_MS;
const BLINK_PHASE_MS = 16 * VGA_FRAME_MS;
const CURSOR_ROWS = [13, 14];  // the scanlines of the BIOS's underline cursor in a 16-row cell
const CELL_HEIGHT = 16;
const COLUMNS = 80;
const ROWS = 25;
const DESIGN_HEIGHT = ROWS * CELL_HEIGHT;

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

  // frame: { shown, hidden (ImageData or null), width, height (400, or 416 with the
  // information row), firstRow, rowCount (the rows drawn anew), cursorX, cursorY, cursorRgba }
  show(frame) {
    const previous = this.frame;
    this.frame = frame;
    if (!previous || previous.width !== frame.width || previous.height !== frame.height) {
      if (!this.fit()) this.draw();
      return;
    }
    if (frame.rowCount > 0) this.put(0, frame.firstRow * CELL_HEIGHT, frame.width, frame.rowCount * CELL_HEIGHT);
    const old = this.cursorBox(previous);
    if (old) this.put(old.x, old.y, old.width, CELL_HEIGHT);
    this.drawCursor();
  }

  // The largest whole multiple of the design, in device pixels, that the window holds, and
  // the information row below it where it fits at that multiple too. True when that
  // changed the canvas, which is then drawn afresh.
  fit() {
    if (!this.frame) return false;
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.parentElement.getBoundingClientRect();
    const room = Math.max(1, window.innerHeight - box.top) * ratio;
    const { width } = this.frame;
    const scale = Math.max(1, Math.floor(Math.min(box.width * ratio / width, room / DESIGN_HEIGHT)));
    const height = this.frame.height * scale <= room ? this.frame.height : DESIGN_HEIGHT;
    const resized = this.canvas.width !== width || this.canvas.height !== height;
    if (resized) {
      this.canvas.width = width;  // which clears it
      this.canvas.height = height;
      this.draw();
    }
    this.canvas.style.width = `${width * scale / ratio}px`;
    this.canvas.style.height = `${height * scale / ratio}px`;
    return resized;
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
