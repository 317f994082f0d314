// The real-time channel.
const { Server } = require('socket.io');
const chaos = require('./chaos');
const { control } = require('./controls');

const io = new Server({ transports: ['websocket'], serveClient: false });
const ROOM = /^(common|auctions|trivia-quiz:\d+|super-challenge:\d+|team-chat:.+)$/;
const KEPT_MESSAGES = 10_000;

const messages = [];
let pongs = 0;
let refusing = false;

io.use((socket, next) => next(refusing ? new Error('Refused.') : undefined));

io.on('connection', (socket) => {
  socket.conn.on('heartbeat', () => pongs++);
  socket.onAny((event, request) => {
    if (messages.push(`${event} ${request?.room}`) > KEPT_MESSAGES) messages.shift();
  });
  socket.on('join', (request) => {
    const room = request?.room;
    const success = typeof room === 'string' && ROOM.test(room);
    if (success) socket.join(room);
    chaos.deliver(() => socket.emit('joined', { success, room }));
  });
  socket.on('leave', (request) => socket.leave(request?.room));
});

const sockets = () => [...io.sockets.sockets.values()];

function emit(room, event, payload = {}) {
  chaos.deliver(() => io.to(room).emit(event, payload));
}

control('emit', '{event, payload?, room?} broadcasts an event', ({ room = 'common', event, payload }) =>
  emit(room, event, payload),
);

control('emitFrame', '{frame} sends this WebSocket text to every client', ({ frame }) => {
  for (const socket of sockets()) socket.conn.transport.socket.send(frame);
});

control('dropSockets', '{dismiss?} cuts every channel connection, or ends it in good order', ({ dismiss }) => {
  for (const socket of sockets()) {
    if (dismiss) socket.disconnect();
    else socket.conn.transport.socket.terminate();
  }
});

control('tuneSockets', '{refuse?, pingInterval?, pingTimeout?} for new connections', ({ refuse, ...timing }) => {
  refusing = refuse ?? refusing;
  Object.assign(io.engine.opts, timing);
});

control('rooms', 'lists the rooms that have a client', () =>
  [...io.sockets.adapter.rooms.keys()].filter((room) => ROOM.test(room)).sort(),
);

control('socketMessages', 'lists what clients have emitted', () => messages);
control('pongs', 'counts the pings that clients have answered', () => pongs);

module.exports = { attach: (server) => io.attach(server), emit };
