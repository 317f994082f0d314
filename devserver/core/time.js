// Moments and spans are milliseconds, as Date.now() counts them.
const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

const isoDate = (moment = Date.now()) => new Date(moment).toISOString();
const isoDuration = (span) => `${span < 0 ? '-' : ''}PT${Math.round(Math.abs(span)) / SECOND}S`;
// The time left, never negative.
const isoUntil = (moment) => isoDuration(Math.max(0, moment - Date.now()));

// A fault in one feature's timer must not take the others down.
const guarded = (action) => () => {
  try {
    action();
  } catch (error) {
    console.error(error);
  }
};

// Both return the function that cancels.
function after(span, action) {
  const timer = setTimeout(guarded(action), Math.max(0, span));
  return () => clearTimeout(timer);
}

function every(span, action) {
  const timer = setInterval(guarded(action), span);
  return () => clearInterval(timer);
}

module.exports = { SECOND, MINUTE, HOUR, DAY, isoDate, isoDuration, isoUntil, after, every };
