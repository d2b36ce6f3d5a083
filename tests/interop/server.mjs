// An independently written OAuth 2.0 authorization server (oidc-provider) on loopback, with the token,
// device-authorization and revocation endpoints mounted where the Orvane server has them, plus the three small
// REST answers the client reads after signing in ("info", "account/me", "client/me"). The tests' stand-in for
// the browser approves a device sign-in through "/test/approve".
//
//   node server.mjs --cert CERT --key KEY --info FILE --builtin CLIENT_ID
//
// writes {"port"} to FILE once it listens.
import { readFileSync, writeFileSync, renameSync } from 'node:fs';
import https from 'node:https';
import { parseArgs } from 'node:util';

import Provider from 'oidc-provider';

const { values: args } = parseArgs({
  options: {
    cert: { type: 'string' },
    key: { type: 'string' },
    info: { type: 'string' },
    builtin: { type: 'string' },
    'access-token-ttl': { type: 'string', default: '3600' },
  },
});

const API_ROOT = '/orvane/rest/v1';
const VERSIONED = 'application/vnd.calvost.orvane+json;version=v87';
const ACCOUNT = { id: 4711, uuid: '3f1c9a52-7d4e-4b8a-9c21-6e5f0a1b2c3d', username: 'alice', displayName: 'Alice Example' };
const CLIENT = { id: 4712, uuid: '9b8a7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d', clientId: 'app-1', secret: 's3cret', name: 'Build robot' };
const DEVICE_GRANT = 'urn:ietf:params:oauth:grant-type:device_code';
const accessTokenTtl = Number(args['access-token-ttl']);

const server = https.createServer({ cert: readFileSync(args.cert), key: readFileSync(args.key) });
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const { port } = server.address();
const issuer = `https://127.0.0.1:${port}`;

const provider = new Provider(issuer, {
  clients: [
    {
      client_id: args.builtin,
      token_endpoint_auth_method: 'none',
      grant_types: [DEVICE_GRANT, 'refresh_token'],
      response_types: [],
      redirect_uris: [],
    },
    {
      client_id: CLIENT.clientId,
      client_secret: CLIENT.secret,
      token_endpoint_auth_method: 'client_secret_basic',
      grant_types: ['client_credentials', DEVICE_GRANT, 'refresh_token'],
      response_types: [],
      redirect_uris: [],
    },
  ],
  routes: {
    token: '/login/oauth2/token',
    device_authorization: '/login/oauth2/authorizedevice',
    revocation: '/login/oauth2/revoke',
    code_verification: '/device',
  },
  features: {
    devInteractions: { enabled: false },
    deviceFlow: { enabled: true },
    clientCredentials: { enabled: true },
    revocation: { enabled: true },
  },
  scopes: ['openid', 'offline_access', 'profile', 'access_vault', 'provisioning'],
  // The server's own sign-in parameters travel along with the standard ones.
  extraParams: ['authVault', 'authRequiredLevel', 'authError', 'authErrorInfo'],
  issueRefreshToken: async (ctx, client) => client.grantTypeAllowed('refresh_token'),
  ttl: {
    AccessToken: () => accessTokenTtl,
    ClientCredentials: () => accessTokenTtl,
    DeviceCode: 600,
    RefreshToken: 86400,
    Grant: 86400,
  },
  findAccount: async (ctx, sub) => ({ accountId: sub, claims: async () => ({ sub }) }),
});

function send(res, status, body, type = VERSIONED) {
  const text = typeof body === 'string' ? body : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function selfLink(path, id) {
  return [{ id, rel: 'self', href: `${issuer}${API_ROOT}${path}` }];
}

async function bearer(req) {
  const header = req.headers.authorization || '';
  if (!header.startsWith('Bearer ')) return null;
  const value = header.slice('Bearer '.length);
  return (await provider.AccessToken.find(value)) || (await provider.ClientCredentials.find(value)) || null;
}

async function approve(userCode) {
  // The provider keeps user codes upper-cased without their separators.
  const normalized = (userCode || '').toUpperCase().replace(/\W/g, '');
  const code = await provider.DeviceCode.findByUserCode(normalized);
  if (!code) return false;
  const grant = new provider.Grant({ accountId: ACCOUNT.username, clientId: code.clientId });
  grant.addOIDCScope(code.scope || 'openid');
  const grantId = await grant.save();
  Object.assign(code, { accountId: ACCOUNT.username, grantId, authTime: Math.floor(Date.now() / 1000) });
  await code.save();
  return true;
}

const oidc = provider.callback();
server.on('request', async (req, res) => {
  const url = new URL(req.url, issuer);
  try {
    if (url.pathname === '/test/approve') {
      return send(res, (await approve(url.searchParams.get('user_code'))) ? 200 : 404, {}, 'application/json');
    }
    if (url.pathname === `${API_ROOT}/info`) {
      return send(res, 200, { orvaneVersion: 'interop-1', contractVersions: [87] }, 'application/vnd.calvost.orvane+json');
    }
    if (url.pathname === `${API_ROOT}/account/me` || url.pathname === `${API_ROOT}/client/me`) {
      const token = await bearer(req);
      if (!token) return send(res, 401, { code: 401, message: 'Not authorized', applicationErrorParameters: {} });
      if (url.pathname.endsWith('/account/me')) {
        if (!token.accountId) return send(res, 403, { code: 403, message: 'Not an account', applicationErrorParameters: {} });
        return send(res, 200, {
          $type: 'auth.Account', links: selfLink(`/account/${ACCOUNT.uuid}`, ACCOUNT.id), permissions: [],
          additionalObjects: {}, validity: 'VALID', uuid: ACCOUNT.uuid, username: token.accountId,
          displayName: ACCOUNT.displayName, active: true, accountPermissions: [],
        });
      }
      return send(res, 200, {
        $type: 'client.OAuth2Client', links: selfLink(`/client/${CLIENT.uuid}`, CLIENT.id), permissions: [],
        additionalObjects: {}, uuid: CLIENT.uuid, clientId: token.clientId, name: CLIENT.name, accountPermissions: [],
      });
    }
    return oidc(req, res);
  } catch (error) {
    return send(res, 500, { code: 500, message: String(error), applicationErrorParameters: {} });
  }
});

writeFileSync(`${args.info}.tmp`, JSON.stringify({ port }));
renameSync(`${args.info}.tmp`, args.info);
