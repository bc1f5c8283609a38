#include "core/models/teak_data_model.h"

#include "records/json/json_reader.h"

namespace Quimbel {

std::optional<TeakDataModel> TeakDataModel::FromJson(std::string_view text) {
    std::string error;
    const auto document = Json::Document::Parse(text, error);
    if (!document || document->Root().Type() != Json::Kind::Object) return std::nullopt;
    TeakDataModel model;
    Json::Reader reader;
    // The page writes the amount as a number or as a text; the reader takes either for a text.
    const auto flag = document->Root().Find("Error");
    if (flag && !Json::ReadValue(*flag, model.Error, reader)) return std::nullopt;
    const auto data = document->Root().Find("Data");
    if (data && !Json::ReadValue(*data, model.Data, reader)) return std::nullopt;
    return model;
}

}  // namespace Quimbel
