#pragma once

namespace Tavo::Extension::inline SocketExtension {

/// Whether the socket with this descriptor has a peer that has not closed the connection. Waits up to a millisecond.
bool IsConnected(int socket);

}  // namespace Tavo::Extension::inline SocketExtension
