#pragma once

class Database;

// A small shop's data for the pictures of the manual: the shop, its code lists,
// suppliers, customers, staff, a second operator, posted purchases, sales and
// returns with their payments, a held sale and a held purchase, other income and
// expenses. Written in one transaction into a new database.
void writeSampleShop(Database& db);
