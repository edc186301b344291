#pragma once

#include <filesystem>
#include <string>

#include "engine/json/json.h"
#include "engine/store/database.h"

namespace reeflark::local_services {

// All that the servers remember, and their answers from it. For one thread at a time.
class Records {
 public:
  using Json = engine::Json;

  // The reasons that "okavo_coupon_detail_" puts into words.
  static constexpr int kCouponUnknown = 1;
  static constexpr int kCouponUsed = 2;
  // The transfer server's error codes.
  static constexpr int kTransferBanned = 1064;
  static constexpr int kTransferUnreadable = 1071;

  explicit Records(const std::filesystem::path& file);

  // Made at the first request for that name.
  std::string key(std::string_view name, size_t length);

  // Does not exist for a function that the game server does not have.
  Json call(std::string_view function, const Json& request);
  Json transfer(const Json& request);
  Json notice();

  // Items map currency names to amounts.
  void add_coupon(std::string_view code, const Json& items);
  void add_mail(std::string_view player, std::string_view message, const Json& items);
  void add_gift(std::string_view branch, int number, std::string_view message, const Json& items);
  void set_banned(std::string_view player, bool banned);
  void set_backup(std::string_view player, const Json& save);

 private:
  Json backup(const Json& request);
  Json restore(const Json& request);
  Json redeem_coupon(const Json& request);
  Json list_mail(const Json& request);
  Json confirm_mail(const Json& request);
  bool is_banned(std::string_view player);

  engine::Database database_;
};

}  // namespace reeflark::local_services
