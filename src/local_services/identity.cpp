/*
 * Makes certificates for the local servers, and random codes. ensure() looks for an existing pair
 * through Pair and, without one, generates a P-256 key, signs a certificate with it and saves both
 * as PEM. reissued() signs another certificate with the same key in the name of the first, so both
 * share one key file. A failed OpenSSL step while making one throws through require().
 */
#include "local_services/identity.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "engine/net/crypto.h"
#include "engine/store/files.h"

namespace reeflark::local_services {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Signed = Owned<X509, X509_free>;
using Stream = Owned<BIO, BIO_free>;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the local server's certificate");
}

struct Pair {
  Signed certificate;
  Key key;

  explicit Pair(const Certificate& files) {
    const Stream certificate_file(BIO_new_file(files.file.c_str(), "r"));
    const Stream key_file(BIO_new_file(files.key_file.c_str(), "r"));
    if (certificate_file) certificate.reset(PEM_read_bio_X509(certificate_file.get(), {}, {}, {}));
    if (key_file) key.reset(PEM_read_bio_PrivateKey(key_file.get(), {}, {}, {}));
    // A certificate without its key is dropped, so that ensure() needs to test only the
    // certificate.
    if (certificate && (!key || X509_check_private_key(certificate.get(), key.get()) != 1)) certificate.reset();
    // Missing files are expected here; their errors would otherwise stay in this thread's OpenSSL
    // queue and could be taken for those of a later call.
    ERR_clear_error();
  }
};

bool add_extension(X509* certificate, int id, const std::string& value) {
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid({}, {}, id, value.c_str()));
  return extension && X509_add_ext(certificate, extension.get(), -1);
}

// Self-signed, unless it has an issuer with the same key.
Signed sign(EVP_PKEY* key, const std::string& name, const std::string& names, X509* issuer = nullptr) {
  Signed owner(X509_new());
  X509* certificate = owner.get();
  require(key && certificate);

  // Points into the certificate, so the common name added below lands there directly. It has to be
  // in place before a self-signed certificate copies its subject as issuer, and the signature
  // comes last because it covers the other fields.
  X509_NAME* subject = X509_get_subject_name(certificate);
  const std::string title = "Reeflark " + name;
  const auto* common_name = reinterpret_cast<const unsigned char*>(title.c_str());
  // Valid at any time, so that a machine with a wrong clock still reaches its own server.
  require(X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1) &&
          ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z") &&
          ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z") &&
          X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, common_name, -1, -1, 0) &&
          X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : subject) &&
          X509_set_pubkey(certificate, key) && add_extension(certificate, NID_subject_alt_name, names) &&
          add_extension(certificate, NID_basic_constraints, issuer ? "CA:FALSE" : "CA:TRUE") &&
          X509_sign(certificate, key, EVP_sha256()));
  return owner;
}

template <class Write>
void save(const std::filesystem::path& file, Write write) {
  const Stream memory(BIO_new(BIO_s_mem()));
  // Built in memory first, so that a failed conversion leaves an existing file as it was. The text
  // taken below points into this buffer, which must outlive write_file.
  require(memory && write(memory.get()) == 1);
  char* text = nullptr;
  const size_t size = BIO_get_mem_data(memory.get(), &text);
  engine::write_file(file, {text, size});
}

}  // namespace

Certificate Certificate::ensure(const std::filesystem::path& folder, const std::string& name,
                                const std::string& names) {
  Certificate files{folder / (name + ".pem"), folder / (name + ".key")};
  // An existing matching pair is kept as it is; names counts only when a new one is made.
  if (Pair(files).certificate) return files;

  const Key key(EVP_EC_gen("P-256"));
  const Signed certificate = sign(key.get(), name, names);
  save(files.key_file, [&](BIO* to) { return PEM_write_bio_PrivateKey(to, key.get(), {}, {}, 0, {}, {}); });
  save(files.file, [&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); });
  return files;
}

Certificate Certificate::reissued(const std::string& name, const std::string& names) const {
  const Pair issuer(*this);
  const Signed certificate = sign(issuer.key.get(), name, names, issuer.certificate.get());
  Certificate files{file.parent_path() / (name + ".pem"), key_file};
  save(files.file, [&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); });
  return files;
}

std::string random_code(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code = engine::random_bytes(length);
  // The alphabet has 32 characters and 256 is a multiple of 32, so each is equally likely; a size
  // that does not divide 256 would favour some. Byte 65 gives 65 % 32 = 1, the letter B.
  for (char& c : code) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
  return code;
}

}  // namespace reeflark::local_services
