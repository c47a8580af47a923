#pragma once
#include <QVariant>

// How a value is stored in a column: the storage classes of the engine.
enum class StorageClass { Null, Integer, Real, Blob, Text };

// The class a value of this type is bound or held as (booleans as integers, anything
// else that is not a number or bytes as text).
StorageClass storageClass(const QVariant& v);
