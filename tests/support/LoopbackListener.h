#pragma once

// A TCP socket listening on a free port of the loopback address, for the
// print system's stand-ins. Gives the socket, and sets port, or -1 when the
// system refuses; the caller closes it.
int OpenLoopbackListener(int& port);
