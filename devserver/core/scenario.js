// Settings that a developer changes with --set name=value, and a test with the control "set".
const { control } = require('./controls');
const { refuse } = require('./refusal');

const owners = new Map();
let presets = {};

// Declares settings with their defaults and returns the object that holds their current values.
function scenario(defaults) {
  const settings = { ...defaults };
  for (const name of Object.keys(defaults)) {
    if (owners.has(name)) throw new Error(`The setting ${name} is declared twice.`);
    owners.set(name, settings);
    if (name in presets) settings[name] = presets[name];
  }
  return settings;
}

function check(values) {
  for (const name of Object.keys(values)) if (!owners.has(name)) refuse(400, `There is no setting ${name}.`);
}

control('set', '{NAME: value, ...} changes settings and answers all of them', (values) => {
  check(values);
  for (const [name, value] of Object.entries(values)) owners.get(name)[name] = value;
  return Object.assign({}, ...owners.values());
});

module.exports = { scenario, check, preset: (values) => (presets = values) };
