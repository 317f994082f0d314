let origin;

module.exports = {
  setOrigin: (value) => (origin = value),
  url: (path) => origin + path,
  mediaUrl: (name) => `${origin}/media/${name}`,
};
