// Random trouble, for a stretch of monkey testing: calls delayed, cut, refused, or answered with members left out or
// mistyped; events repeated, held back behind later ones, or lost. It is seeded, so that a run can be told again, and
// a rate of 0 makes the server well.
const { control } = require('./controls');
const { seeded } = require('./random');

let random = seeded('chaos:0');
let rate = 0;
let longestDelay = 1500;
// Events held back, to be sent after the next one.
let held = [];

const REFUSALS = [401, 404, 500, 503];
const WRONG_VALUES = [null, '', 'x', 0, -1, 1e300, true, [], {}, [null], 9007199254740993];

// Every object and array in the value, outermost first.
function containers(value, found = []) {
  if (value === null || typeof value !== 'object') return found;
  found.push(value);
  for (const member of Object.values(value)) containers(member, found);
  return found;
}

// Leaves out or mistypes a few members somewhere in the body.
function mangle(body) {
  if (body === null || typeof body !== 'object') return random.pick(WRONG_VALUES);
  const copy = JSON.parse(JSON.stringify(body));
  for (let change = random.int(1, 3); change > 0; change--) {
    const target = random.pick(containers(copy));
    const keys = Object.keys(target);
    if (!keys.length) continue;
    const key = random.pick(keys);
    if (Array.isArray(target) || random.chance(0.5)) target[key] = random.pick(WRONG_VALUES);
    else delete target[key];
  }
  return copy;
}

// The outcome of a call under chaos: the call's own, spoiled, or null to cut the connection.
async function around(perform) {
  if (!random.chance(rate)) return perform();
  const trouble = random.pick(['delay', 'delay', 'drop', 'refuse', 'refuse', 'mangle', 'mangle']);
  if (trouble === 'delay') {
    await new Promise((resolve) => setTimeout(resolve, random.int(50, longestDelay)));
    return perform();
  }
  // A change may have happened on the server before its answer is lost.
  const performed = random.chance(0.5) ? await perform() : undefined;
  if (trouble === 'drop') return null;
  if (trouble === 'refuse') {
    const status = random.pick(REFUSALS);
    return { status, body: { message: status === 401 ? 'Unauthenticated.' : 'Simulirana greška.' } };
  }
  const outcome = performed ?? (await perform());
  const { body } = outcome;
  const isJson = body === undefined || Array.isArray(body) || Object.getPrototypeOf(body ?? {}) === Object.prototype;
  return outcome.status === 200 && isJson ? { ...outcome, body: mangle(body) } : outcome;
}

function flush() {
  const sends = held;
  held = [];
  for (const send of sends) send();
}

// Sends an event, unless chaos loses, repeats or holds it back.
function deliver(send) {
  if (!random.chance(rate)) {
    send();
    flush();
    return;
  }
  const trouble = random.pick(['lose', 'repeat', 'reorder']);
  if (trouble === 'repeat') {
    send();
    send();
  } else if (trouble === 'reorder') {
    held.push(send);
    setTimeout(flush, random.int(50, longestDelay));
  }
}

control('chaos', '{seed?, rate?, longestDelayMs?} spoils this share of calls and events; rate 0 ends it', (args) => {
  if (args.seed !== undefined) random = seeded(`chaos:${args.seed}`);
  rate = args.rate ?? rate;
  longestDelay = args.longestDelayMs ?? longestDelay;
  if (rate === 0) flush();
});

module.exports = { around, deliver };
