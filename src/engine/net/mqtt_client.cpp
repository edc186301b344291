/*
 * Drives a libmosquitto connection from repeated calls to service(). The constructor starts a
 * detached thread that dials, and dialled_ stays valid until service() has collected its result,
 * so it doubles as the sign that the connection still belongs to that thread. From then on
 * service() runs the library's loop, whose callbacks reach the listener. Any failure or a
 * disconnect() leads to one final on_disconnected().
 */
#include "engine/net/mqtt_client.h"

#include <mosquitto.h>

#include <thread>

namespace engine {
namespace {

constexpr int kPlainPort = 1883;
constexpr int kTlsPort = 8883;
constexpr int kRefused = 0x80;

bool dial(mosquitto* connection, const MqttClient::Options& options) {
  const bool on_this_machine = options.host == "localhost" || options.host == "127.0.0.1" || options.host == "::1";
  // TLS may be left out only on this machine and without a certificate file. With port 0 that
  // means 1883, and 8883 otherwise.
  const bool tls = !on_this_machine || !options.ca_file.empty();
  int result = mosquitto_username_pw_set(connection, options.user.c_str(),
                                         options.password.empty() ? nullptr : options.password.c_str());
  // Each step needs the one before it to succeed, so a failed TLS setup never falls back to a
  // plain connection.
  if (result == MOSQ_ERR_SUCCESS && tls) {
    result = options.ca_file.empty()
                 ? mosquitto_int_option(connection, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                 : mosquitto_tls_set(connection, options.ca_file.c_str(), nullptr, nullptr, nullptr, nullptr);
  }
  const int port = options.port > 0 ? options.port : (tls ? kTlsPort : kPlainPort);
  return result == MOSQ_ERR_SUCCESS &&
         mosquitto_connect(connection, options.host.c_str(), port, options.keep_alive_seconds) == MOSQ_ERR_SUCCESS;
}

}  // namespace

MqttClient::MqttClient(Options options, Listener& listener) : listener_(listener) {
  [[maybe_unused]] static const int started = mosquitto_lib_init();
  connection_.reset(mosquitto_new(nullptr, true, this), mosquitto_destroy);

  // Looking up and reaching a host can take minutes. The thread shares the connection, so nobody waits for it.
  std::promise<bool> outcome;
  dialled_ = outcome.get_future();
  // The future comes from a promise and not from std::async, whose future would block in its
  // destructor until dialling ended. The thread captures no `this`, so the client may be destroyed
  // meanwhile.
  std::thread([connection = connection_, options = std::move(options), outcome = std::move(outcome)]() mutable {
    outcome.set_value(connection && dial(connection.get(), options));
  }).detach();
}

void MqttClient::install_callbacks() {
  mosquitto_connect_callback_set(connection_.get(), [](mosquitto*, void* self, int refusal) {
    // A refusal is not passed on here; the listener hears of it through on_disconnected().
    if (refusal == 0) static_cast<MqttClient*>(self)->listener_.on_connected();
  });
  mosquitto_subscribe_callback_set(connection_.get(), [](mosquitto*, void* self, int id, int count, const int* grants) {
    // subscribe() asks for one topic at a time, so the first grant is the whole answer.
    static_cast<MqttClient*>(self)->listener_.on_subscribed(id, count > 0 && grants[0] != kRefused);
  });
  mosquitto_message_callback_set(connection_.get(), [](mosquitto*, void* self, const mosquitto_message* message) {
    // A retained message was stored by the broker earlier and is not live.
    if (message->retain || message->payloadlen == 0) return;
    const std::string payload(static_cast<const char*>(message->payload), message->payloadlen);
    if (mosquitto_validate_utf8(payload.data(), message->payloadlen) != MOSQ_ERR_SUCCESS) return;
    static_cast<MqttClient*>(self)->listener_.on_message(message->topic, payload);
  });
}

void MqttClient::service(int wait_milliseconds) {
  if (ended_) return;
  if (!ending_ && dialled_.valid()) {
    if (dialled_.wait_for(std::chrono::milliseconds(wait_milliseconds)) != std::future_status::ready) return;
    // get() also invalidates the future, which ends the dialling phase. A failed dial skips the
    // loop and falls through to the ending below.
    ending_ = !dialled_.get();
    if (!ending_) install_callbacks();
  }
  if (!ending_ && mosquitto_loop(connection_.get(), wait_milliseconds, 1) == MOSQ_ERR_SUCCESS) return;
  // Set before the listener is told, so a service() call from inside on_disconnected() returns at
  // once.
  ended_ = true;
  listener_.on_disconnected();
}

int MqttClient::subscribe(const std::string& topic) {
  int request = 0;
  // While dialling nothing is sent and 0 is returned. Otherwise the result is the id that
  // on_subscribed() later receives.
  if (!dialled_.valid()) mosquitto_subscribe(connection_.get(), &request, topic.c_str(), 0);
  return request;
}

void MqttClient::publish(const std::string& topic, const std::string& payload) {
  // Messages published while dialling are dropped, not queued.
  if (dialled_.valid()) return;
  mosquitto_publish(connection_.get(), nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 0,
                    false);
}

void MqttClient::disconnect() {
  // During dialling the other thread is using the connection, so only the flag is set and the next
  // service() reports the end.
  if (!dialled_.valid() && !ending_) mosquitto_disconnect(connection_.get());
  ending_ = true;
}

}  // namespace engine
