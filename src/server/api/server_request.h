#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// How the gateway client describes a request to the runner.
namespace Quimbel::Networking {

enum class RequestMethod : std::int32_t { GET = 1, POST = 2, PUT = 4, DELETE = 8 };
BOOST_DESCRIBE_ENUM(RequestMethod, GET, POST, PUT, DELETE)

// One query or form value. An absent value goes out as an empty one; integer arrays belong in forms.
class ParameterValue {
public:
    using Variant = std::variant<std::monostate, std::string, std::int32_t, std::vector<std::int32_t>, bool,
                                 std::int64_t, double>;

    ParameterValue() = default;
    ParameterValue(std::nullopt_t) {}
    ParameterValue(std::string text) : _value(std::move(text)) {}
    ParameterValue(std::string_view text) : _value(std::string(text)) {}
    ParameterValue(const char* text) : _value(std::string(text)) {}
    ParameterValue(std::optional<std::string> text) {
        if (text) _value = std::move(*text);
    }
    ParameterValue(std::int32_t number) : _value(number) {}
    ParameterValue(std::vector<std::int32_t> numbers) : _value(std::move(numbers)) {}
    ParameterValue(bool flag) : _value(flag) {}
    ParameterValue(std::int64_t number) : _value(number) {}
    ParameterValue(double number) : _value(number) {}

    const Variant& Value() const { return _value; }
    bool IsAbsent() const { return std::holds_alternative<std::monostate>(_value); }
    const std::string* Text() const { return std::get_if<std::string>(&_value); }
    // The text that goes on the wire: flags as "True" or "False", doubles without trailing zeros.
    // An array's elements are written one field each by the form; here they are joined by commas.
    std::string ToText() const;

private:
    Variant _value;
};

// Query or form parameters in the order they were added.
class ParameterMap {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    ParameterMap() = default;
    ParameterMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Replaces the value of a key that is there, else appends the key.
    void Set(std::string_view key, ParameterValue value);
    const ParameterValue* Find(std::string_view key) const;

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

// A request to the gateway: a base address ending in "/", an endpoint under it, a verb, and either
// parameters (the query of a GET, the form of a POST) or a raw JSON body.
class IServerRequest {
public:
    virtual ~IServerRequest() = default;

    virtual const std::string& BaseUrl() const = 0;
    virtual void SetBaseUrl(std::string baseUrl) = 0;
    virtual const std::string& Endpoint() const = 0;
    virtual RequestMethod Method() const = 0;
    virtual const std::optional<ParameterMap>& Parameters() const = 0;
    virtual void SetParameters(std::optional<ParameterMap> parameters) = 0;
    virtual const std::optional<std::string>& RawData() const = 0;
    virtual void SetRawData(std::optional<std::string> rawData) = 0;
    // Whether a reply that cannot be read goes to the client log. The client log's own replies do not,
    // so that a gateway that keeps answering it with rubbish is not asked again and again.
    virtual bool ReportsUnreadableReply() const { return true; }
};

// The one request type the gateway client builds.
class BlankServerRequest final : public IServerRequest {
public:
    BlankServerRequest(std::string baseUrl, std::string endpoint, RequestMethod method)
        : _baseUrl(std::move(baseUrl)), _endpoint(std::move(endpoint)), _method(method) {}

    const std::string& BaseUrl() const override { return _baseUrl; }
    void SetBaseUrl(std::string baseUrl) override { _baseUrl = std::move(baseUrl); }
    const std::string& Endpoint() const override { return _endpoint; }
    RequestMethod Method() const override { return _method; }
    const std::optional<ParameterMap>& Parameters() const override { return _parameters; }
    void SetParameters(std::optional<ParameterMap> parameters) override {
        _parameters = std::move(parameters);
    }
    const std::optional<std::string>& RawData() const override { return _rawData; }
    void SetRawData(std::optional<std::string> rawData) override { _rawData = std::move(rawData); }
    bool ReportsUnreadableReply() const override { return _reportsUnreadable; }
    void SetReportsUnreadableReply(bool reports) { _reportsUnreadable = reports; }

private:
    std::string _baseUrl;
    std::string _endpoint;
    RequestMethod _method;
    std::optional<ParameterMap> _parameters;
    std::optional<std::string> _rawData;
    bool _reportsUnreadable = true;
};

}  // namespace Quimbel::Networking
