#include <fwbase/product.h>

CZvStringW Util::Product::GetProductName() { return L"Yuvo"; }
