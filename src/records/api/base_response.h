#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The gateway's records live in Quimbel::Api: the result envelope below shares its name with the bus's
// empty payload base, Quimbel::BasePayload.
namespace Quimbel::Api {

// The status part of every gateway result, and the base of most reply records, which may carry these
// three under their own names too.
struct BaseResponse {
    // The ResponseCode of a reply whose text could not be read.
    static constexpr std::int64_t ClientErrorResponseStatus = 600;

    bool IsSuccess = false;  // the reply text was read
    std::optional<std::string> Message;
    std::int64_t ResponseCode = 0;  // the HTTP status, or 600
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (IsSuccess, Message, ResponseCode))

// The result of a gateway operation: the status and the reply record, when one could be read.
template <class T>
struct BasePayload : BaseResponse {
    std::optional<T> Content;

    // IsSuccess says only that the text was read, also under an error status or with no answer at all.
    // Whatever pays, confirms, collects or merges asks this instead: a record that was read from an
    // answer below 400. The rolling token does not wait for it: a record read under an error status
    // replaces the session's token too.
    bool Accepted() const {
        return IsSuccess && ResponseCode >= 1 && ResponseCode <= 399 && Content.has_value();
    }
};

}  // namespace Quimbel::Api
