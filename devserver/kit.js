// Everything a feature needs. README.md shows it in use.
const { emit } = require('./core/channel');
const { control } = require('./core/controls');
const { mediaUrl, url } = require('./core/media');
const { seeded } = require('./core/random');
const { found, refuse } = require('./core/refusal');
const { content, route } = require('./core/rest');
const { scenario } = require('./core/scenario');

// The parameters of a paged list, and the page they name. Pages count from 1.
const PAGED = { page: 'int', count: 'int' };
function pageOf(list, { page, count }) {
  if (page < 1 || count < 1) refuse(400, 'Invalid page.');
  return list.slice((page - 1) * count, page * count);
}

let lastId = 10_000;
const nextId = () => ++lastId;

module.exports = {
  ...{ route, content, refuse, found, PAGED, pageOf, nextId },
  ...{ emit, control, scenario, seeded, mediaUrl, url },
  ...require('./core/time'),
  ...require('./core/users'),
};
