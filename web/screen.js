// The canvas: frames as the module draws them (RGBA words of both blink phases), shown at a
// whole multiple of their size in device pixels so that every pixel stays crisp, blinking
// at the VGA's rate (70 Hz: the cursor every 8 frames, blinking cells every 16) unless the
// user asks for less motion, and the underline cursor in its cell's foreground colour.

const VGA_FRAME_MS = 1000 / 70;
const CURSOR_PHASE_MS = 8 * VGA_FRAME_MS;
const BLINK_PHASE_MS = 16 * VGA_FRAME_MS;
const CURSOR_ROWS = [13, 14];  // the scanlines of the BIOS's underline cursor in a 16-row cell
const CELL_HEIGHT = 16;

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

  // frame: { shown, hidden (ImageData or null), width, height, cursorX, cursorY, cursorRgba }
  show(frame) {
    if (this.canvas.width !== frame.width || this.canvas.height !== frame.height) {
      this.canvas.width = frame.width;
      this.canvas.height = frame.height;
      this.fit();
    }
    this.frame = frame;
    this.draw();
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
    if (phases.cursorOn !== this.phases.cursorOn || phases.blinkShown !== this.phases.blinkShown) {
      this.phases = phases;
      if (this.frame) this.draw();
    }
    requestAnimationFrame((next) => this.tick(next));
  }

  draw() {
    const { shown, hidden, cursorX, cursorY, cursorRgba } = this.frame;
    this.context.putImageData(this.phases.blinkShown || !hidden ? shown : hidden, 0, 0);
    const columns = 80;
    const rows = 25;
    if (!this.phases.cursorOn || cursorX < 1 || cursorX > columns || cursorY < 1 || cursorY > rows) return;
    const cellWidth = this.canvas.width / columns;
    const r = cursorRgba & 0xFF;
    const g = (cursorRgba >>> 8) & 0xFF;
    const b = (cursorRgba >>> 16) & 0xFF;
    this.context.fillStyle = `rgb(${r}, ${g}, ${b})`;
    this.context.fillRect((cursorX - 1) * cellWidth, (cursorY - 1) * CELL_HEIGHT + CURSOR_ROWS[0],
      cellWidth, CURSOR_ROWS.length);
  }
}
