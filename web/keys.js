// KeyboardEvent to the editor's keys, in one table: extended keys by the key's place
// (`code`, so the layout does not matter), typed characters by `key` through code page 437.
// A key becomes one event number (see src/web/page_events.h); a few keys are the page's own.

export const KEY_EVENT = 1;

const extended = (scan) => ({ word: (KEY_EVENT << 16) | 0x100 | scan });
const character = (code) => ({ word: (KEY_EVENT << 16) | code });

const F1 = 59;
const FUNCTION_KEYS = Object.fromEntries(
  Array.from({ length: 10 }, (_, i) => [`F${i + 1}`, F1 + i]));

// Keys without modifiers, by `code` (or by `key`, for the keypad without Num Lock).
const EXTENDED = {
  ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
  Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  ...FUNCTION_KEYS,
};
const CONTROL_CHARACTERS = { Enter: 13, NumpadEnter: 13, Backspace: 8, Tab: 9, Escape: 27 };
const CTRL_EXTENDED = { ArrowLeft: 115, ArrowRight: 116 };
// PC scan codes of the letters A-Z, for Alt-letter.
const LETTER_SCANS = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];

function letterIndex(code) {
  const match = /^Key([A-Z])$/.exec(code);
  return match ? match[1].charCodeAt(0) - 65 : -1;
}

// Alt-1 ... Alt-9 and Alt-0 stand for F1 ... F10, as on terminals that keep the F-keys.
function digitFunctionKey(code) {
  const match = /^(?:Digit|Numpad)([0-9])$/.exec(code);
  if (!match) return null;
  const digit = Number(match[1]);
  return F1 + (digit === 0 ? 9 : digit - 1);
}

function typed(key, cp437) {
  const points = [...key];
  if (points.length !== 1) return null;
  const code = cp437(points[0].codePointAt(0));
  // Symbols the code page keeps below 32 share their codes with Esc, Enter and the others.
  return code >= 32 ? character(code) : null;
}

// What a key press means: { word } for the editor, { action } for the page ("open"), or
// null for a key the page leaves to the browser. `cp437` gives the code of a Unicode code
// point, or -1.
export function translate(event, cp437) {
  if (event.isComposing || event.metaKey) return null;
  if (event.altKey && !event.ctrlKey) {
    const letter = letterIndex(event.code);
    if (letter >= 0) return extended(LETTER_SCANS[letter]);
    const fkey = digitFunctionKey(event.code);
    return fkey === null ? null : extended(fkey);
  }
  if (event.ctrlKey && !event.altKey) {
    if (event.code in CTRL_EXTENDED) return extended(CTRL_EXTENDED[event.code]);
    const letter = letterIndex(event.code);
    if (letter === 14) return { action: 'open' };  // Ctrl-O
    if (letter === 21) return null;  // Ctrl-V: the browser pastes, and the page types it
    return letter >= 0 ? character(letter + 1) : null;
  }
  if (event.ctrlKey && event.altKey) return typed(event.key, cp437);  // AltGr
  if (event.shiftKey && event.key === 'Tab') return extended(15);
  const scan = EXTENDED[event.code] ?? EXTENDED[event.key];
  if (scan !== undefined) return extended(scan);
  if (event.key in CONTROL_CHARACTERS) return character(CONTROL_CHARACTERS[event.key]);
  return typed(event.key, cp437);
}

// Pasted text as the keys that type it: line ends as Enter, tabs as Tab.
export function pasteWords(text, cp437) {
  const words = [];
  for (const line of text.split(/\r\n|\r|\n/).entries()) {
    const [index, content] = line;
    if (index > 0) words.push(character(13).word);
    for (const point of content) {
      const key = point === '\t' ? character(9) : typed(point, cp437);
      if (key) words.push(key.word);
    }
  }
  return words;
}
