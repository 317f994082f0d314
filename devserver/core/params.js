// Reads the parameters of a request and holds them against a route's declaration.
const { refuse } = require('./refusal');

const integer = (text) => (/^-?\d+$/.test(text) ? Number(text) : undefined);

// Each answers undefined for a value that is not of its type.
const TYPES = {
  text: (value) => (typeof value === 'string' ? value : undefined),
  long: integer,
  int: (value) => (Math.abs(integer(value)) < 2 ** 31 ? Number(value) : undefined),
  bool: (value) => (/^(true|false)$/i.test(value) ? /^t/i.test(value) : undefined),
  file: (value) => (Buffer.isBuffer(value.data) ? value : undefined),
};

function multipartPairs(body, contentType) {
  const boundary = /boundary="?([^";]+)/.exec(contentType)?.[1];
  const sections = `\r\n${body.toString('latin1')}`.split(`\r\n--${boundary}`);
  if (!sections.at(-1).startsWith('--')) refuse(400, 'Malformed multipart body.');
  return sections.slice(1, -1).map((section) => {
    const [, head, content] = /^(.*?)\r\n\r\n(.*)$/s.exec(section) ?? refuse(400, 'Malformed multipart body.');
    const attribute = (name) => new RegExp(`; ${name}="([^"]*)"`).exec(head)?.[1];
    const data = Buffer.from(content, 'latin1');
    const filename = attribute('filename');
    const type = /^content-type: *(.*)$/im.exec(head)?.[1];
    return [attribute('name'), filename === undefined ? data.toString() : { filename, type, data }];
  });
}

function formPairs(request) {
  if (!request.body.length) return [];
  if (request.is('urlencoded')) return [...new URLSearchParams(request.body.toString())];
  if (request.is('multipart/form-data')) return multipartPairs(request.body, request.get('content-type'));
  return refuse(415, 'The body is not a form.');
}

// A POST carries its parameters as a form, every other verb in the query.
function sentBy(request) {
  const query = [...new URLSearchParams(/\?(.*)/.exec(request.originalUrl)?.[1])];
  const form = formPairs(request);
  const [pairs, misplaced] = request.method === 'POST' ? [form, query] : [query, form];
  if (misplaced.length) refuse(400, `The parameter ${misplaced[0][0]} is in the wrong place.`);
  const sent = Object.fromEntries(pairs);
  if (Object.keys(sent).length < pairs.length) refuse(400, 'A parameter is repeated.');
  return sent;
}

// A type is a name of TYPES or a list of the allowed texts. A name that ends in "?" may be left out.
function bind(declared, sent) {
  const values = {};
  const problems = [];
  for (const [name, type] of Object.entries(declared)) {
    const value = sent[name];
    if (value === undefined) {
      if (Array.isArray(type) || !type.endsWith('?')) problems.push(`${name} is missing`);
      continue;
    }
    values[name] = Array.isArray(type) ? type.find((text) => text === value) : TYPES[type.replace('?', '')](value);
    if (values[name] === undefined) problems.push(`${name} is not valid`);
  }
  for (const name of Object.keys(sent)) if (!Object.hasOwn(declared, name)) problems.push(`${name} is not declared`);
  return { values, problems };
}

module.exports = { sentBy, bind };
