// Makes calls go wrong on demand. A fault lasts for `times` calls, or else until it is cleared; with `after` the call
// takes effect first and only its answer suffers.
const chaos = require('./chaos');
const { control } = require('./controls');
const { matcher } = require('./template');

let faults = [];
const waiting = new Set();

const add = ({ route, times = Infinity, after = false }, effect) => {
  faults.push({ route, match: matcher(route), times, after, ...effect });
};

// Without a span it waits until the fault is cleared.
const pause = ({ route, ms }) =>
  new Promise((resolve) => {
    const wait = { route, end: () => resolve(waiting.delete(wait)) };
    waiting.add(wait);
    if (ms !== undefined) setTimeout(wait.end, ms);
  });

// The outcome to send for a call, or null to cut its connection.
async function around(called, perform) {
  const fault = faults.find(({ match, times }) => times > 0 && match(called));
  if (!fault) return chaos.around(perform);
  fault.times--;
  const performed = fault.after ? await perform() : undefined;
  if ('outcome' in fault) return fault.outcome;
  await pause(fault);
  return performed ?? perform();
}

control('fail', '{route, status?, body?, times?, after?} answers a call with this instead', (args) => {
  const { status = 500, body = { message: status === 401 ? 'Unauthenticated.' : 'Simulirana greška.' } } = args;
  add(args, { outcome: { status, body } });
});

control('delay', '{route, ms?, times?, after?} holds a call back, without ms until cleared', (args) =>
  add(args, { ms: args.ms }),
);

control('drop', '{route, times?, after?} cuts the connection of a call', (args) => add(args, { outcome: null }));

control('clearFaults', '{route?} ends the faults and lets held calls go on', ({ route }) => {
  const cleared = (fault) => !route || fault.route === route;
  faults = faults.filter((fault) => !cleared(fault));
  for (const wait of [...waiting].filter(cleared)) wait.end();
});

module.exports = { around };
