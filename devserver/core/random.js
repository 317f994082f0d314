const { createHash } = require('node:crypto');

// A repeatable stream. Each feature names its own, so that a change to one leaves the others' data as it was.
function seeded(name) {
  let drawn = 0;
  const next = () => createHash('sha1').update(`${name}:${drawn++}`).digest().readUInt32BE() / 2 ** 32;
  // Both ends are included.
  const int = (min, max) => min + Math.floor(next() * (max - min + 1));
  const shuffle = (list) =>
    list
      .map((item) => [next(), item])
      .sort(([a], [b]) => a - b)
      .map(([, item]) => item);
  return {
    next,
    int,
    shuffle,
    chance: (probability) => next() < probability,
    pick: (list) => list[int(0, list.length - 1)],
    sample: (list, count) => shuffle(list).slice(0, count),
  };
}

module.exports = { seeded };
