#pragma once

#include <optional>

namespace Quimbel::GameServer::Interfaces {

// A record of the game server that becomes its client model. The conversion reads only the record and
// the records nested in it; it gives none when a record that the model needs is missing, and the
// reply then goes no further.
template <class M>
class IModelConvertible {
public:
    using Model = M;

    IModelConvertible() = default;
    IModelConvertible(const IModelConvertible&) = default;
    IModelConvertible& operator=(const IModelConvertible&) = default;
    virtual ~IModelConvertible() = default;
    virtual std::optional<M> ToModel() const = 0;
};

}  // namespace Quimbel::GameServer::Interfaces
