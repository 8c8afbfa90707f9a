#include "framework/extension/io/SocketExtension.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace Tavo::Extension::inline SocketExtension {

bool IsConnected(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;

    // A closed connection shows as one that is readable but has nothing to read.
    pollfd request{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&request, 1, 1) <= 0) return true;
    int available = 0;
    return ::ioctl(socket, FIONREAD, &available) == 0 && available > 0;
}

}  // namespace Tavo::Extension::inline SocketExtension
