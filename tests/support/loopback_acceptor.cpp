/*
 * Listens on loopback and runs one accept after another on its own thread, handing each socket to
 * the callback given to Start.
 */
#include "tests/support/loopback_acceptor.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

namespace Quimbel::Testing {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

LoopbackAcceptor::LoopbackAcceptor() {
    // Port 0 lets the system pick a free port, which Port() reads back.
    const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
    _acceptor.open(loopback.protocol());
    _acceptor.set_option(tcp::acceptor::reuse_address(true));
    _acceptor.bind(loopback);
    _acceptor.listen();
}

void LoopbackAcceptor::Start(Accepted accepted) {
    _accepted = std::move(accepted);
    // The first accept is queued before the thread starts, as run() returns at once when it has no
    // work.
    Accept();
    _thread = std::thread([this] { _io.run(); });
}

void LoopbackAcceptor::Stop() {
    _io.stop();
    // Not joinable if Start was never called or Stop already ran.
    if (_thread.joinable()) _thread.join();
}

int LoopbackAcceptor::Port() const {
    return _acceptor.local_endpoint().port();
}

void LoopbackAcceptor::Accept() {
    _acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error) return;
        _accepted(std::move(socket));
        Accept();
    });
}

void UseCertificate(asio::ssl::context& tls, const TestCertificate& certificate) {
    tls.use_certificate_chain_file(certificate.CertificateFile.string());
    tls.use_private_key_file(certificate.KeyFile.string(), asio::ssl::context::pem);
}

}  // namespace Quimbel::Testing
