// The page: the module started on the canvas, keys, the mouse and pasted text fed to it,
// files opened from the disk and written back, the recovery directory kept in the browser,
// a warning before leaving with unsaved changes. "?classic" starts the editor as --classic
// does: the 80x25 design alone, no undo, recovery, information row or mouse. Once the
// first frame is drawn, <html> gets data-ready="1"; window.vorlay lets scripts read the
// cells, the information row and the cursor on the screen, and the page's timings.
import createVorlay from './vorlay.js';
import { pasteWords, translate } from './keys.js';
import { followPointer } from './pointer.js';
import { Screen } from './screen.js';
import { WorkingFiles } from './files.js';
import { KeptRecovery } from './recovery.js';
import { openDatabase } from './storage.js';

const WORKING_DIR = '/files';
const STATE_HOME = '/state';  // XDG_STATE_HOME: the editor keeps its recovery files in vorlay/ below it
const NO_EVENT = -1;
const classic = new URLSearchParams(window.location.search).has('classic');
const root = document.documentElement;
const canvas = document.getElementById('screen');
const statusLine = document.getElementById('status');
const fileList = document.getElementById('files');
const ninePixel = document.getElementById('nine-pixel');
const ice = document.getElementById('ice');
const openInput = document.getElementById('open-input');

const screen = new Screen(canvas);
const queue = [];
const timings = { firstFrameMs: null, keyToFrameMs: [] };
const database = openDatabase();
const recovery = new KeptRecovery(database, `${STATE_HOME}/vorlay`);
let module = null;
let files = null;
let filesReady = false;
let wakeWaiter = null;
let keyAt = null;
let shownFrame = { cells: null, infoRow: null, cursorX: 0, cursorY: 0 };
let unsaved = false;
let ended = false;

function say(text) {
  statusLine.textContent = text;
}

function listFiles() {
  fileList.textContent = files.names().join(', ') || 'none yet';
}

function wake() {
  const waiter = wakeWaiter;
  wakeWaiter = null;
  if (waiter) waiter();
}

function deliver(word, timeStamp) {
  queue.push(word);
  keyAt = timeStamp;
  wake();
}

const imageAt = (address, width, height) =>
  new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, address, width * height * 4), width, height);

// What the module's console calls (src/web/web_console.cpp).
const vorlayPage = {
  styleBits: () => (ninePixel.checked ? 1 : 0) | (ice.checked ? 2 : 0),

  show(frame) {
    const { width, height } = frame;
    screen.show({
      ...frame,
      shown: imageAt(frame.shown, width, height),
      hidden: frame.hidden ? imageAt(frame.hidden, width, height) : null,
    });
    shownFrame = {
      cells: module.HEAPU8.slice(frame.cells, frame.cells + 4000),
      infoRow: frame.infoRow ? module.HEAPU8.slice(frame.infoRow, frame.infoRow + 160) : null,
      cursorX: frame.cursorX,
      cursorY: frame.cursorY,
    };
    recovery.sync();
    if (files && files.sync().length > 0) {
      unsaved = false;
      listFiles();
    }
    const now = performance.now();
    if (timings.firstFrameMs === null) {
      timings.firstFrameMs = now;
      root.dataset.ready = '1';
    }
    if (keyAt !== null) timings.keyToFrameMs.push(now - keyAt);
    keyAt = null;
  },

  // Keys wait until the files of an earlier visit are back, so that a name typed finds them.
  hasEvent: () => filesReady && queue.length > 0,
  takeEvent() {
    if (!vorlayPage.hasEvent()) return NO_EVENT;
    unsaved = true;
    return queue.shift();
  },
  // The next event, or NO_EVENT after timeoutMs when that is not negative.
  waitEvent(timeoutMs) {
    return new Promise((resolve) => {
      let timer = null;
      const attempt = () => {
        const word = vorlayPage.takeEvent();
        if (word === NO_EVENT) {
          wakeWaiter = attempt;
          return false;
        }
        clearTimeout(timer);
        resolve(word);
        return true;
      };
      if (attempt() || timeoutMs < 0) return;
      timer = setTimeout(() => {
        wakeWaiter = null;
        resolve(NO_EVENT);
      }, timeoutMs);
    });
  },

  ended(failure) {
    ended = true;
    root.dataset.ended = '1';
    say(failure ? `Vorlay stopped: ${failure}` : 'Vorlay has ended; reload the page to start again.');
  },
};

function toCp437(point) {
  return module ? module._vorlay_web_cp437(point) : -1;
}

function copyIn(bytes) {
  const address = module._malloc(Math.max(1, bytes.length));
  module.HEAPU8.set(bytes, address);
  return address;
}

// A file from the disk into the working files as it is (Alt-I imports it, a store writes
// back into it), and text art converted by the module's formats into a screen file beside it.
function take(name, bytes, handle) {
  files.add(`${WORKING_DIR}/${name}`, bytes, handle);
  const nameAddress = copyIn(new TextEncoder().encode(`${name}\0`));
  const bytesAddress = copyIn(bytes);
  const reply = module._vorlay_web_open(nameAddress, bytesAddress, bytes.length) >>> 2;
  const words = module.HEAPU32;
  const convertedName = module.UTF8ToString(words[reply]);
  const message = module.UTF8ToString(words[reply + 1]);
  const content = module.HEAPU8.slice(words[reply + 2], words[reply + 2] + words[reply + 3]);
  module._free(nameAddress);
  module._free(bytesAddress);
  if (convertedName) files.add(`${WORKING_DIR}/${convertedName}`, content, null);
  listFiles();
  say(message);
}

async function openFiles() {
  if (!window.showOpenFilePicker) {
    openInput.click();
    return;
  }
  try {
    for (const handle of await window.showOpenFilePicker({ multiple: true })) {
      const file = await handle.getFile();
      take(file.name, new Uint8Array(await file.arrayBuffer()), handle);
    }
  } catch (error) {
    if (error.name !== 'AbortError') say(error.message);
  }
}

openInput.addEventListener('change', async () => {
  for (const file of openInput.files) take(file.name, new Uint8Array(await file.arrayBuffer()), null);
  openInput.value = '';
});

window.addEventListener('keydown', (event) => {
  if (ended || !module) return;
  const meaning = translate(event, toCp437);
  if (!meaning) return;
  event.preventDefault();
  if (meaning.action === 'open') openFiles();
  else deliver(meaning.word, event.timeStamp);
});

// The classic look has no mouse, as --classic in a terminal has none.
if (!classic) {
  followPointer(canvas, (word, timeStamp) => {
    if (!ended && module) deliver(word, timeStamp);
  });
}

window.addEventListener('paste', (event) => {
  if (ended || !module) return;
  event.preventDefault();
  for (const word of pasteWords(event.clipboardData.getData('text'), toCp437)) deliver(word, event.timeStamp);
});

window.addEventListener('beforeunload', (event) => {
  if (!unsaved || ended) return;
  event.preventDefault();
  event.returnValue = '';
});

document.getElementById('open').addEventListener('click', () => {
  openFiles();
  canvas.focus();
});

document.getElementById('full-screen').addEventListener('click', async () => {
  canvas.focus();
  await root.requestFullscreen();
  // Ctrl-W, Ctrl-T and Alt-F4 reach the page only with the keyboard locked.
  if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock();
});

for (const box of [ninePixel, ice]) {
  box.addEventListener('change', () => {
    if (module && !ended) module._vorlay_web_redraw();
    canvas.focus();
  });
}

window.vorlay = { frame: () => shownFrame, timings };

// The module starts once the recovery files of ended pages are back; it compiles meanwhile.
const start = () => createVorlay({
  vorlayPage,
  arguments: classic ? ['--classic'] : [],
  onAbort: (what) => vorlayPage.ended(String(what)),
  // The module index.html started compiling.
  instantiateWasm(imports, receive) {
    window.vorlayWasm
      .then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
      .catch((error) => say(`Vorlay could not start: ${error.message}`));
    return {};
  },
  preRun: [(begun) => {
    module = begun;
    begun.ENV.XDG_STATE_HOME = STATE_HOME;
    if (!classic) recovery.restore(begun.FS);
    begun.FS.mkdir(WORKING_DIR);
    begun.FS.chdir(WORKING_DIR);
    files = new WorkingFiles(begun.FS, WORKING_DIR, database, say);
    files.restore().catch(() => {}).finally(() => {
      filesReady = true;
      listFiles();
      wake();
    });
  }],
});

canvas.focus();
(classic ? Promise.resolve() : recovery.load().catch(() => {}))
  .then(start)
  .catch((error) => say(`Vorlay could not start: ${error.message}`));
