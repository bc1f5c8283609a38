/*
 * Runs a WebSocket server whose side of the talk a test drives from its own thread. Accepted
 * sockets become sessions, plain or TLS, that put received messages into a shared queue for Next
 * to take. Send and Drop don't touch a session themselves: they post to the acceptor's io context,
 * where the session handlers run too, so Newest, Pending and DropPending need no lock. Received
 * and Upgraded are also read by the test's thread, so Mutex guards them.
 */
#include "tests/support/websocket_server.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/loopback_acceptor.h"

namespace Quimbel::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

void WritePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write) {
    FILE* out = std::fopen(file.c_str(), "w");
    // `write` follows the OpenSSL PEM writers, which return 1 on success.
    if (!out || write(out) != 1) throw std::runtime_error("Cannot write " + file.string());
    std::fclose(out);
}

}  // namespace

TestCertificate TestCertificate::Make(const std::filesystem::path& folder, const std::string& name) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // The start lies 60 seconds back, so a check within the same second can't find the certificate
    // not yet valid. Made at 12:00:00, it holds from 11:59:00 until 12:00:00 the next day.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // Issuer equal to subject, signed with its own key, makes it self-signed. The signature covers
    // the fields above, so signing comes last.
    X509_set_issuer_name(certificate, subject);
    X509_sign(certificate, key, EVP_sha256());
    TestCertificate made{folder / "server.crt", folder / "server.key"};
    WritePem(made.CertificateFile, [&](FILE* out) { return PEM_write_X509(out, certificate); });
    WritePem(made.KeyFile, [&](FILE* out) {
        // Without a cipher the key is written unencrypted and loads without a passphrase.
        return PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

namespace {

// Lets the State hold a plain or a TLS session through one pointer type.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Write(std::string text) = 0;
    virtual void Drop() = 0;
};

}  // namespace

struct LoopbackWebSocketServer::State {
    // Declared first and so destroyed last, after the sockets that Mute and Newest may still hold.
    LoopbackAcceptor Loop;
    Options Settings;
    asio::ssl::context Tls{asio::ssl::context::tls_server};
    std::vector<std::shared_ptr<tcp::socket>> Mute;
    std::shared_ptr<Peer> Newest;
    // What a test asked of a session that had not finished its upgrade yet: done once it has.
    std::vector<std::string> Pending;
    bool DropPending = false;

    mutable std::mutex Mutex;
    std::condition_variable Arrived;
    // Messages of all clients in order of arrival, with no mark of who sent them.
    std::deque<std::string> Received;
    int Upgraded = 0;

    void Accept(tcp::socket socket);
    void Keep(std::string text) {
        {
            std::lock_guard lock(Mutex);
            Received.push_back(std::move(text));
        }
        Arrived.notify_all();
    }
};

namespace {

template <bool Secure>
class Session final : public Peer, public std::enable_shared_from_this<Session<Secure>> {
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    Session(LoopbackWebSocketServer::State& state, tcp::socket socket)
        : _state(state), _ws(Make(std::move(socket), state.Tls)) {}

    void Start() {
        if constexpr (Secure) {
            // The upgrade request travels inside TLS, so this handshake has to finish before the
            // upgrade can be read.
            _ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self = Self()](ErrorCode error) {
                                                 if (!error) self->Upgrade();
                                             });
        } else {
            Upgrade();
        }
    }

    void Write(std::string text) override {
        // A stream allows one write at a time. Only the text that finds the outbox empty starts a
        // write; with two already queued, a third just waits for the chain in WriteNext to reach
        // it.
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1) WriteNext();
    }
    // Closing the TCP socket ends the pending operations with an error. Their handlers then return
    // without starting new ones, which releases the session.
    void Drop() override { beast::get_lowest_layer(_ws).socket().close(); }

private:
    std::shared_ptr<Session> Self() { return this->shared_from_this(); }
    static Stream Make(tcp::socket socket, asio::ssl::context& tls) {
        if constexpr (Secure) {
            return Stream(std::move(socket), tls);
        } else {
            (void)tls;
            return Stream(std::move(socket));
        }
    }

    void Upgrade() {
        _ws.async_accept([self = Self()](ErrorCode error) {
            if (error) return;
            {
                std::lock_guard lock(self->_state.Mutex);
                ++self->_state.Upgraded;
            }
            // Upgraded has already been raised here, but a Send from a test that saw the new count
            // is posted and runs after this handler, so it finds this session.
            self->_state.Newest = self;
            self->_state.Arrived.notify_all();
            if (self->_state.Settings.Reads) self->Read();
            // The exchange empties Pending first, so these texts go to this client alone, in the
            // order they were sent.
            for (std::string& text : std::exchange(self->_state.Pending, {})) self->Write(std::move(text));
            if (std::exchange(self->_state.DropPending, false)) {
                self->Drop();
                self->_state.Newest.reset();
            }
        });
    }
    void Read() {
        _ws.async_read(_buffer, [self = Self()](ErrorCode error, std::size_t) {
            if (error) return;
            self->_state.Keep(beast::buffers_to_string(self->_buffer.data()));
            // The next read appends to the buffer. Without this, "ab" followed by "cd" would be
            // kept as "ab" and then "abcd".
            self->_buffer.consume(self->_buffer.size());
            self->Read();
        });
    }
    void WriteNext() {
        _ws.binary(true);
        // The buffer only points at the front text, so that text stays in the outbox until the
        // write is done; pushing to the back of a deque doesn't move it. After a failed write it
        // remains there, and later texts queue up without being sent.
        _ws.async_write(asio::buffer(_outbox.front()), [self = Self()](ErrorCode error, std::size_t) {
            if (error) return;
            self->_outbox.pop_front();
            if (!self->_outbox.empty()) self->WriteNext();
        });
    }

    LoopbackWebSocketServer::State& _state;
    Stream _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
};

}  // namespace

void LoopbackWebSocketServer::State::Accept(tcp::socket socket) {
    if (!Settings.Handshake) {
        // Keeps the socket open: if it were destroyed here, the client would see a closed
        // connection instead of silence. This case comes first, so it applies with Secure as well.
        Mute.push_back(std::make_shared<tcp::socket>(std::move(socket)));
    } else if (Settings.Secure) {
        std::make_shared<Session<true>>(*this, std::move(socket))->Start();
    } else {
        std::make_shared<Session<false>>(*this, std::move(socket))->Start();
    }
}

LoopbackWebSocketServer::LoopbackWebSocketServer(Options options) : _state(std::make_unique<State>()) {
    _state->Settings = std::move(options);
    if (_state->Settings.Secure) {
        // Throws std::bad_optional_access when Secure is set without a certificate, before any
        // connection is accepted.
        UseCertificate(_state->Tls, _state->Settings.Certificate.value());
    }
    _state->Loop.Start([state = _state.get()](tcp::socket socket) { state->Accept(std::move(socket)); });
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    _state->Loop.Stop();
}

int LoopbackWebSocketServer::Port() const {
    return _state->Loop.Port();
}

std::optional<std::string> LoopbackWebSocketServer::Next(float seconds) {
    std::unique_lock lock(_state->Mutex);
    // Returns at once if a message is already queued. The condition is also notified on an
    // upgrade, so the predicate makes such a wake-up go on waiting; false means the queue was
    // still empty when time ran out.
    const bool arrived = _state->Arrived.wait_for(lock, std::chrono::duration<float>(seconds),
                                                  [&] { return !_state->Received.empty(); });
    if (!arrived) return std::nullopt;
    std::string text = std::move(_state->Received.front());
    _state->Received.pop_front();
    return text;
}

void LoopbackWebSocketServer::Send(std::string text) {
    // The lambda is mutable so that the text it owns can be moved on.
    asio::post(_state->Loop.Io(), [state = _state.get(), text = std::move(text)]() mutable {
        if (state->Newest) {
            state->Newest->Write(std::move(text));
        } else {
            state->Pending.push_back(std::move(text));
        }
    });
}

void LoopbackWebSocketServer::Drop() {
    asio::post(_state->Loop.Io(), [state = _state.get()] {
        if (state->Newest) {
            state->Newest->Drop();
        } else {
            state->DropPending = true;
        }
        // With no newest client, later texts collect in Pending for the next one to upgrade, even
        // if an older client is still connected.
        state->Newest.reset();
    });
}

int LoopbackWebSocketServer::Upgraded() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Upgraded;
}

}  // namespace Quimbel::Testing
