// The REST service: declared routes, checked strictly, and a record of what was asked.
const { client_id, client_secret } = require('../config.example.json');
const { control } = require('./controls');
const faults = require('./faults');
const { bind, sentBy } = require('./params');
const { outcomeOf, refuse } = require('./refusal');
const { matcher } = require('./template');
const tokens = require('./tokens');
const { userNamed } = require('./users');

const BASIC = `Basic ${Buffer.from(`${client_id}:${client_secret}`).toString('base64')}`;
const APP_HEADERS = ['App-Version', 'Accept-Language'];
const KEPT_REQUESTS = 10_000;

const routes = [];
const received = [];

// auth is "user" (bearer token), "client" (Basic credential) or "open". A route may be declared several times with
// different parameters. The handler gets { user, ...parameters } and returns the JSON answer, a text or nothing.
function route(template, auth, parameters, handler) {
  if (!['user', 'client', 'open'].includes(auth)) throw new Error(`${template}: unknown auth kind ${auth}`);
  routes.push({ match: matcher(template), auth, parameters, handler });
}

// An answer that is not JSON.
class Content {
  constructor(type, data) {
    this.type = type;
    this.data = data;
  }
}

function authenticate(auth, request) {
  if (auth === 'open') return undefined;
  for (const header of APP_HEADERS) if (!request.get(header)) refuse(400, `The header ${header} is missing.`);
  const credential = request.get('Authorization') ?? '';
  if (auth === 'client') return credential === BASIC ? undefined : refuse(401, 'Unauthenticated.');
  return tokens.owner('access', /^Bearer (.*)/.exec(credential)?.[1]) ?? refuse(401, 'Unauthenticated.');
}

function dispatch(called, sent, userFor) {
  const candidates = routes.filter(({ match }) => match(called));
  if (!candidates.length) refuse(404, `There is no route ${called}.`);
  const [closest] = candidates
    .map((candidate) => ({ ...candidate, ...bind(candidate.parameters, sent) }))
    .sort((a, b) => a.problems.length - b.problems.length);
  const user = userFor(closest.auth);
  if (closest.problems.length) refuse(400, `${called}: ${closest.problems.join(', ')}.`);
  return closest.handler({ user, ...closest.match(called), ...closest.values });
}

function answer(response, { status, body }) {
  response.status(status);
  if (body instanceof Content) response.type(body.type).send(body.data);
  else if (body === undefined || typeof body === 'string') response.type('text').send(body ?? '');
  else response.json(body);
}

const withoutBytes = (value) => (value.data ? { ...value, data: undefined, size: value.data.length } : value);

async function serve(request, response) {
  const record = { route: `${request.method} ${request.path}`, params: {}, headers: request.headers, status: 0 };
  if (received.push(record) > KEPT_REQUESTS) received.shift();

  const form = await outcomeOf(() => sentBy(request));
  const userFor = (auth) => {
    const user = authenticate(auth, request);
    record.username = user?.username;
    return user;
  };
  let perform = () => form;
  if (form.status === 200) {
    for (const [name, value] of Object.entries(form.body)) record.params[name] = withoutBytes(value);
    perform = () => outcomeOf(() => dispatch(record.route, form.body, userFor));
  }

  const outcome = await faults.around(record.route, perform);
  record.status = outcome?.status ?? 0;
  if (outcome) answer(response, outcome);
  else request.socket.destroy();
}

control('received', '{route?} lists the requests received', ({ route: template = '*' }) => {
  const match = matcher(template);
  return received.filter((record) => match(record.route));
});

control('call', '{username, route, params?} makes a call as that user', ({ username, route: called, params = {} }) => {
  const sent = Object.fromEntries(Object.entries(params).map(([name, value]) => [name, String(value)]));
  return dispatch(called, sent, () => userNamed(username));
});

module.exports = {
  route,
  content: (type, data) => new Content(type, data),
  serve: (request, response, next) => serve(request, response).catch(next),
};
