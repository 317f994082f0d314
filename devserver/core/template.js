// Compiles a route such as "GET /auctions/{auctionId}" into a function from a call to its path parameters, or to
// undefined if it is another route's. {name} is an integer, {name:text} any one segment, and * anything.
function matcher(template) {
  const source = template
    .replaceAll('.', '\\.')
    .replaceAll('*', '.*')
    .replace(/\{(\w+)(:text)?\}/g, (_, name, text) => `(?<${name}>${text ? '[^/]+' : '-?\\d+'})`);
  const pattern = new RegExp(`^${source}$`);
  const typed = ([name, value]) => [name, template.includes(`{${name}}`) ? Number(value) : value];
  return (called) => {
    const match = pattern.exec(called);
    return match ? Object.fromEntries(Object.entries(match.groups ?? {}).map(typed)) : undefined;
  };
}

module.exports = { matcher };
