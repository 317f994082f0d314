class Refusal extends Error {
  constructor(status, body) {
    super(body.message ?? body.error_description);
    this.status = status;
    this.body = body;
  }
}

// Ends the call with a failure. The reason is the message for the player, or a whole error body.
function refuse(status, reason) {
  throw new Refusal(status, typeof reason === 'string' ? { message: reason } : reason);
}

const found = (value, message = 'Nije pronađeno.') => value ?? refuse(404, message);

// The status and body of what the action returns or throws.
async function outcomeOf(action) {
  try {
    return { status: 200, body: await action() };
  } catch (error) {
    if (error instanceof Refusal) return { status: error.status, body: error.body };
    console.error(error);
    return { status: 500, body: { message: String(error) } };
  }
}

module.exports = { refuse, found, outcomeOf };
