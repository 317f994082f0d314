// Its children go where a Panel's go.
Panel {}
