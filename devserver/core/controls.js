// POST /dev/NAME with a JSON object runs a control; GET /dev lists them.
const { found, outcomeOf, refuse } = require('./refusal');

const controls = new Map();

function control(name, help, action) {
  if (controls.has(name)) throw new Error(`The control ${name} is declared twice.`);
  controls.set(name, { help, action });
}

const run = (name, args = {}) => found(controls.get(name), `There is no control ${name}.`).action(args);

function argumentsOf(request) {
  try {
    return request.body.length ? JSON.parse(request.body) : {};
  } catch {
    return refuse(400, 'The arguments are not JSON.');
  }
}

function serve(request, response, next) {
  const outcome = outcomeOf(() => {
    // Any page open in the developer's browser can reach loopback.
    if (request.headers.origin) refuse(403, 'Controls are not for web pages.');
    return run(request.params.name, argumentsOf(request));
  });
  outcome
    .then(({ status, body }) => response.status(status).json(status === 200 ? { result: body ?? null } : body))
    .catch(next);
}

function list(request, response) {
  const lines = [...controls].map(([name, { help }]) => `${name.padEnd(24)} ${help}\n`);
  response.type('text').send(`Tovrik local server controls\n\n${lines.join('')}`);
}

module.exports = { control, run, serve, list };
