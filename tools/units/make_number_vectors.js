#!/usr/bin/env node
// Writes the number-text and parse vectors of the engine tests from the script engine's
// own Number.prototype.toString, parseFloat and parseInt:
//   tests/engine/fixtures/number_text_vectors.tsv  bits, toString(10), (2), (8), (16)
//   tests/engine/fixtures/parse_vectors.tsv        radix, input as JSON, bits of the result
// Bits are the 16 hex digits of the double ("nan" for not-a-number). Runs of ten or more
// "0" in a radix text are written "{count}" to keep the file small.
// Usage: node tools/units/make_number_vectors.js   (deterministic: fixed seed)
'use strict';

const fs = require('fs');
const path = require('path');

const OUT = path.join(__dirname, '..', '..', 'tests', 'engine', 'fixtures');

// splitmix64: the same vectors on every run.
let state = 0x9e3779b97f4a7c15n;
function next64() {
  state = (state + 0x9e3779b97f4a7c15n) & 0xffffffffffffffffn;
  let z = state;
  z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & 0xffffffffffffffffn;
  z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & 0xffffffffffffffffn;
  return z ^ (z >> 31n);
}
function randInt(n) { return Number(next64() % BigInt(n)); }
function pick(list) { return list[randInt(list.length)]; }

const view = new DataView(new ArrayBuffer(8));
function fromBits(bits) { view.setBigUint64(0, bits); return view.getFloat64(0); }
function bitsOf(d) {
  if (Number.isNaN(d)) return 'nan';
  view.setFloat64(0, d);
  return view.getBigUint64(0).toString(16).padStart(16, '0');
}
function nextUp(d) {
  if (d === Infinity) return d;
  if (d === 0) return Number.MIN_VALUE;
  view.setFloat64(0, d);
  const b = view.getBigUint64(0);
  return fromBits(d > 0 ? b + 1n : b - 1n);
}
function nextDown(d) { return -nextUp(-d); }

function digits(n, alphabet) {
  let s = '';
  for (let i = 0; i < n; ++i) s += alphabet[randInt(alphabet.length)];
  return s;
}
const DEC = '0123456789';

// ---- values for the number text ----
const values = [];
const add = (d) => values.push(d);

for (let i = 0; i < 2500; ++i) {
  const d = fromBits(next64());
  if (!Number.isNaN(d)) add(d);
}
for (let i = 0; i < 2000; ++i) {  // decimals of 1 to 17 digits over the exponent range
  const k = 1 + randInt(17);
  const s = String(1 + randInt(9)) + digits(k - 1, DEC);
  const d = parseFloat(`${s}e${randInt(650) - 340}`);
  add(randInt(4) === 0 ? -d : d);
}
for (const edge of [1e-6, 1e-7, 1e21, 1e20, 1e-5, 1e22, 1e15, 1e16, 1e17, 1e-300, 1e300]) {
  let up = edge, down = edge;
  for (let i = 0; i < 6; ++i) { add(up); add(down); add(-up); up = nextUp(up); down = nextDown(down); }
}
add(0.000001); add(0.0000015); add(999999999999999900000); add(123456789012345680000);
add(Number.MIN_VALUE); add(2 * Number.MIN_VALUE); add(-Number.MIN_VALUE);
add(2.2250738585072014e-308); add(nextDown(2.2250738585072014e-308)); add(nextUp(2.2250738585072014e-308));
for (let i = 0; i < 300; ++i) add(fromBits(next64() & 0x800fffffffffffffn));  // subnormals
add(Number.MAX_VALUE); add(-Number.MAX_VALUE); add(0); add(-0); add(Infinity); add(-Infinity); add(NaN);
for (let i = 0; i < 400; ++i) add(randInt(2) ? randInt(2 ** 31) : Number(next64() >> 11n));  // whole < 2^53
for (let i = -12; i <= 12; ++i) { add(2 ** 53 + 2 * i); add(-(2 ** 53 + 2 * i)); }
for (let i = 0; i < 200; ++i) add(Number(next64()) * (1 + randInt(1000)));  // whole >= 2^53
for (let i = 0; i <= 1023; i += 7) { add(2 ** i); add(2 ** -i); add(3 * 2 ** -i); }
for (let i = 0; i <= 22; ++i) { add(10 ** i); add(-(10 ** i)); }
for (let i = 0; i < 500; ++i) {  // short fractions and repeating ones
  const d = (1 + randInt(100000)) / pick([2, 3, 7, 9, 10, 16, 100, 1000, 1024, 3600, 86400]);
  add(randInt(3) === 0 ? -d : d);
}
for (const d of [0.1, 0.2, 0.3, 0.5, 0.25, 1 / 3, 2 / 3, 3.28083989501312, 0.30000000000000004,
                 1.3333333333333333, 28.000000000000004, 47.0429166666666, 117.06859205776149,
                 4.35, 0.1 + 0.7, 255.5, 1234.5678, 9460730472580800, 9.4607304725808e21]) {
  add(d); add(-d);
}

function squeeze(text) { return text.replace(/0{10,}/g, (run) => `{${run.length}}`); }

const textLines = values.map((d) =>
  [bitsOf(d), String(d), squeeze(d.toString(2)), squeeze(d.toString(8)), squeeze(d.toString(16))].join('\t'));

// ---- parse inputs ----
const SPACES = [' ', '\t', '\n', '\r', '\v', '\f', '\u00a0', '\u1680', '\u2000', '\u2005',
                '\u200a', '\u2028', '\u2029', '\u202f', '\u205f', '\u3000', '\ufeff'];
const NOT_SPACES = ['\u180e', '\u200b', '\u0085', 'x', '_'];
const TAILS = ['', '', '', 'abc', '.5', 'e', 'e+', 'E-', 'e-x', ' 12', ',5', '.', 'x', '%', '1'];
function space() {
  const r = randInt(10);
  if (r < 6) return '';
  if (r < 9) return pick(SPACES) + (randInt(2) ? pick(SPACES) : '');
  return pick(NOT_SPACES);
}
function sign() { return pick(['', '', '', '-', '+']); }

const parseInputs = [];  // [radix, text]
const addParse = (radix, text) => parseInputs.push([radix, text]);

for (let i = 0; i < 2500; ++i) {  // decimal numerals
  const k = 1 + randInt(randInt(8) === 0 ? 40 : 17);
  let mantissa = digits(k, DEC);
  const form = randInt(6);
  if (form === 1) mantissa = '.' + mantissa;
  else if (form === 2) mantissa = mantissa + '.';
  else if (form >= 3) { const p = randInt(k + 1); mantissa = mantissa.slice(0, p) + '.' + mantissa.slice(p); }
  let exponent = '';
  if (randInt(3)) {
    const e = randInt(700) - 350 - (k > 17 ? 0 : 0);
    exponent = pick(['e', 'E']) + (e < 0 ? '-' : pick(['', '+'])) + pick(['', '', '0', '00']) + Math.abs(e);
  }
  addParse(10, space() + sign() + mantissa + exponent + pick(TAILS));
}
for (const d of values.slice(0, 1500)) addParse(10, String(d));
for (const t of ['', ' ', 'abc', '.', '-', '+', '+.', '-.', 'e5', '.e5', '--1', '+-1', '-+1',
                 '0x10', '1,5', '1.2.3', '12abc', '1_0', ' \u00a0 12', '\u180e12', '\ufeff12',
                 '1e', '1e+', '1e-', '1E3', '1A', 'A', '-.5', '1.5E-2', '12', '00012',
                 '1e00000000000000000000001', '1e-00000000000000000000001', '1e400', '-1e400',
                 '1e-400', '-1e-400', '2.4703282292062328e-324', '2.4703282292062327e-324',
                 '4.9406564584124654e-324', '1.7976931348623157e308', '1.7976931348623158e308',
                 '1.7976931348623159e308', '9007199254740993', '9007199254740993.0000000001',
                 '0.' + '0'.repeat(400) + '1e400', '1' + '0'.repeat(400) + 'e-400',
                 '1'.repeat(800), '0.' + '3'.repeat(800), '-0', '-0.0e5', '0e999999999',
                 '123456789012345678901234567890e-30', '.0000001', '5e-324', '1e-324']) {
  addParse(10, t);
}

const RADIX_DIGITS = { 2: '01', 8: '01234567', 16: '0123456789abcdefABCDEF' };
const RADIX_TAILS = { 2: ['', '', '.1', '2', '9', 'a', ' 1'], 8: ['', '', '.7', '8', '9', 'g'],
                      16: ['', '', '.f', 'g', 'x', 'G', '-1'] };
for (const radix of [2, 8, 16]) {
  for (let i = 0; i < 1000; ++i) {
    const k = 1 + randInt(randInt(4) === 0 ? 300 : 70);
    let body = digits(k, RADIX_DIGITS[radix]);
    if (randInt(3) === 0) body = RADIX_DIGITS[radix][1] + body;  // no leading zero
    const prefix = radix === 16 && randInt(4) === 0 ? pick(['0x', '0X']) : (randInt(20) === 0 ? '0x' : '');
    addParse(radix, space() + sign() + prefix + body + pick(RADIX_TAILS[radix]));
  }
  for (const d of values.slice(0, 500)) {
    if (Number.isFinite(d)) addParse(radix, Math.trunc(d).toString(radix));
  }
  for (const t of ['', ' ', '-', '+', '0x', '0X', '-0x', 'x1', '.1', '-0', ' \t 1', '\u180e1',
                   '1.9', '11.1', '0x1F', '-0x1f', '1012', '2', '17.5', 'ff', '1E', 'FFg',
                   '1'.repeat(1100), 'f'.repeat(300), '7'.repeat(400)]) {
    addParse(radix, t);
  }
}

// Long runs at the rounding boundary of 53 bits: ties, just above, just below.
for (let extra = 2; extra <= 12; ++extra) {
  for (const lowBit of ['0', '1']) {
    const head = '1' + digits(51, '01') + lowBit;  // 53 bits
    for (const tail of ['1' + '0'.repeat(extra - 1), '1' + '0'.repeat(extra - 2) + '1',
                        '0' + '1'.repeat(extra - 1), '1'.repeat(extra)]) {
      if (tail.length !== extra) continue;
      const bin = head + tail;
      addParse(2, bin);
      if (bin.length % 4 === 0) addParse(16, BigInt('0b' + bin).toString(16));
      if (bin.length % 3 === 0) addParse(8, BigInt('0b' + bin).toString(8));
    }
  }
}
function parseWith(radix, text) { return radix === 10 ? parseFloat(text) : parseInt(text, radix); }
// The converter's decimal grammar has no "Infinity"; keep such texts out of the vectors.
const readsInfinityWord = (text) => /^[\s\ufeff]*[+-]?Infinity/.test(text);

const parseLines = parseInputs.filter(([r, t]) => !(r === 10 && readsInfinityWord(t)))
  .map(([radix, text]) => [radix, JSON.stringify(text), bitsOf(parseWith(radix, text))].join('\t'));

fs.mkdirSync(OUT, { recursive: true });
fs.writeFileSync(path.join(OUT, 'number_text_vectors.tsv'), textLines.join('\n') + '\n');
fs.writeFileSync(path.join(OUT, 'parse_vectors.tsv'), parseLines.join('\n') + '\n');
console.log(`${textLines.length} number texts, ${parseLines.length} parses -> ${OUT}`);
