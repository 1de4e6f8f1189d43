// The page's key table: KeyboardEvent fields to the event numbers the console reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pasteWords, translate } from '../../web/keys.js';

// Code page 437 for the characters these cases type: ASCII, and two of its graphics.
const CP437 = new Map([[0x263A, 1], [0x2591, 0xB0], [0xE9, 0x82]]);
const cp437 = (point) => (point >= 32 && point < 127 ? point : CP437.get(point) ?? -1);

const key = (code) => ({ word: 0x10000 | code });
const extended = (scan) => ({ word: 0x10100 | scan });

function press(fields) {
  return { key: '', code: '', altKey: false, ctrlKey: false, shiftKey: false, metaKey: false, isComposing: false,
    ...fields };
}

test('each key press means one key, a page action, or nothing', () => {
  const cases = [
    ['a letter by key', { key: 'a', code: 'KeyA' }, key(0x61)],
    ['a layout letter by key, not by place', { key: 'z', code: 'KeyY' }, key(0x7A)],
    ['a Latin-1 letter through code page 437', { key: 'é', code: 'Digit2' }, key(0x82)],
    ['AltGr types what the key says', { key: '@', code: 'KeyQ', ctrlKey: true, altKey: true }, key(0x40)],
    ['a shade block', { key: '░', code: 'KeyQ' }, key(0xB0)],
    ['a symbol code page 437 keeps below 32 is not a key', { key: '☺', code: 'KeyQ' }, null],
    ['a character outside code page 437', { key: '€', code: 'KeyE' }, null],
    ['Enter', { key: 'Enter', code: 'Enter' }, key(13)],
    ['keypad Enter', { key: 'Enter', code: 'NumpadEnter' }, key(13)],
    ['Backspace', { key: 'Backspace', code: 'Backspace' }, key(8)],
    ['Tab', { key: 'Tab', code: 'Tab' }, key(9)],
    ['Shift-Tab', { key: 'Tab', code: 'Tab', shiftKey: true }, extended(15)],
    ['Esc', { key: 'Escape', code: 'Escape' }, key(27)],
    ['F1', { key: 'F1', code: 'F1' }, extended(59)],
    ['F10', { key: 'F10', code: 'F10' }, extended(68)],
    ['F11 is the browser\'s', { key: 'F11', code: 'F11' }, null],
    ['Up by place', { key: 'ArrowUp', code: 'ArrowUp' }, extended(72)],
    ['keypad Up without Num Lock', { key: 'ArrowUp', code: 'Numpad8' }, extended(72)],
    ['PgDn', { key: 'PageDown', code: 'PageDown' }, extended(81)],
    ['Delete', { key: 'Delete', code: 'Delete' }, extended(83)],
    ['Ctrl-Left', { key: 'ArrowLeft', code: 'ArrowLeft', ctrlKey: true }, extended(115)],
    ['Ctrl-Right', { key: 'ArrowRight', code: 'ArrowRight', ctrlKey: true }, extended(116)],
    ['Ctrl-S', { key: 's', code: 'KeyS', ctrlKey: true }, key(19)],
    ['Ctrl-O opens a file', { key: 'o', code: 'KeyO', ctrlKey: true }, { action: 'open' }],
    ['Ctrl-V pastes', { key: 'v', code: 'KeyV', ctrlKey: true }, null],
    ['Alt-W by place', { key: 'Σ', code: 'KeyW', altKey: true }, extended(17)],
    ['Alt-X', { key: 'x', code: 'KeyX', altKey: true }, extended(45)],
    ['Alt-1 is F1', { key: '1', code: 'Digit1', altKey: true }, extended(59)],
    ['Alt-0 is F10', { key: '0', code: 'Digit0', altKey: true }, extended(68)],
    ['Alt-comma means nothing', { key: ',', code: 'Comma', altKey: true }, null],
    ['a key of the system', { key: 'a', code: 'KeyA', metaKey: true }, null],
    ['a composition under way', { key: 'a', code: 'KeyA', isComposing: true }, null],
    ['a dead key', { key: 'Dead', code: 'BracketLeft' }, null],
  ];
  for (const [name, fields, want] of cases) assert.deepEqual(translate(press(fields), cp437), want, name);
});

test('pasted text types its characters, line ends as Enter and tabs as Tab', () => {
  assert.deepEqual(pasteWords('a\r\nb\n\tc\ré☺€', cp437),
    [0x61, 13, 0x62, 13, 9, 0x63, 13, 0x82].map((code) => 0x10000 | code));
});
