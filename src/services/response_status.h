// How a request to the platform, or a visit to one of its screens, ended.
#pragma once

namespace kestrune {

enum class ResponseStatus {
  Success = 1,
  SuccessWithStale = 2,
  LicenseCheckFailed = -1,
  InternalError = -2,
  NotAuthorized = -3,
  VersionUpdateRequired = -4,
  Timeout = -5,
};

constexpr bool IsSuccess(ResponseStatus status) {
  return status == ResponseStatus::Success || status == ResponseStatus::SuccessWithStale;
}

enum class UIStatus {
  Valid = 1,
  InternalError = -2,
  NotAuthorized = -3,
  VersionUpdateRequired = -4,
  Timeout = -5,
  UserClosedUI = -6,
  UiBusy = -12,
  LeftRoom = -18,
};

}  // namespace kestrune
