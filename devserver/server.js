// A local stand-in for the Tovrik service. See README.md.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { parseArgs } = require('node:util');
const express = require('express');

const channel = require('./core/channel');
const controls = require('./core/controls');
const media = require('./core/media');
const rest = require('./core/rest');
const scenario = require('./core/scenario');

const OPTIONS = {
  port: { type: 'string', default: '30282' },
  set: { type: 'string', multiple: true, default: [] },
  do: { type: 'string', multiple: true, default: [] },
  'exit-with-stdin': { type: 'boolean' },
};

function die(error) {
  console.error(`devserver: ${error.message}`);
  process.exit(1);
}

// "name=value", where the value is JSON or else plain text.
function assignment(argument) {
  const [, name, text] = /^([^=]*)(?:=(.*))?$/s.exec(argument);
  try {
    return [name, JSON.parse(text)];
  } catch {
    return [name, text];
  }
}

// Features load once the port is known, so that their seed data can hold URLs.
function start(port, options) {
  media.setOrigin(`http://127.0.0.1:${port}`);
  const presets = Object.fromEntries(options.set.map(assignment));
  scenario.preset(presets);
  const folder = path.join(__dirname, 'features');
  for (const file of fs.readdirSync(folder).sort()) {
    if (file.endsWith('.js')) require(path.join(folder, file));
  }
  try {
    scenario.check(presets);
    for (const [name, args] of options.do.map(assignment)) controls.run(name, args);
  } catch (error) {
    die(error);
  }

  console.log(`Listening on ${media.url('')}`);
  console.log('Ready-made accounts (type the number without +381; the SMS code appears here):');
  for (const { msisdn, username, about } of require('./core/users').readyMade) {
    console.log(`  ${msisdn}  ${username.padEnd(12)} ${about}`);
  }
}

function main() {
  const options = parseArgs({ options: OPTIONS }).values;
  const app = express().disable('x-powered-by').disable('etag');
  app.use('/media', express.static(path.join(__dirname, 'media')));
  app.use(express.raw({ type: () => true, limit: '8mb' }));
  app.get('/dev', controls.list);
  app.post('/dev/:name', controls.serve);
  app.use(rest.serve);

  const server = http.createServer({ keepAliveTimeout: 300_000 }, app);
  channel.attach(server);
  server.on('error', die);
  server.listen(Number(options.port), '127.0.0.1', () => start(server.address().port, options));
  if (options['exit-with-stdin']) process.stdin.on('end', () => process.exit()).resume();
}

try {
  main();
} catch (error) {
  die(error);
}
